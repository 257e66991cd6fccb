#include "window_fixture.h"

#include <QScrollBar>
#include <QStyleOptionSlider>

namespace {

// Where the style draws a part of the scroll bar as it stands.
QRect partOf(const QScrollBar *bar, QStyle::SubControl part)
{
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->sliderPosition();
    option.sliderValue = bar->value();
    option.singleStep = bar->singleStep();
    option.pageStep = bar->pageStep();
    option.subControls = QStyle::SC_All;
    return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
}

using HistoryPane = WindowFixture;

// The pane is 49 px tall: its scroll bar's arrows leave little room, yet the handle is there and
// drags the history back to its first line.
TEST_F(HistoryPane, OnceTheHistoryOverflowsItsHandleDragsThroughIt)
{
    for (const int node : {0, 1, 6, 8, 10, 12, 14, 16})
        clickNode(node);
    QCoreApplication::processEvents(); // the pane lays out its scroll bars again
    auto *pane = find<QPlainTextEdit>("Memo2");
    ASSERT_EQ(pane->height(), 49);
    QScrollBar *bar = pane->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    ASSERT_EQ(bar->value(), bar->maximum());

    const QRect handle = partOf(bar, QStyle::SC_ScrollBarSlider);
    const QRect groove = partOf(bar, QStyle::SC_ScrollBarGroove);
    ASSERT_FALSE(handle.isEmpty());
    EXPECT_LT(handle.height(), groove.height());
    EXPECT_TRUE(groove.contains(handle));

    const QPoint top(handle.center().x(), groove.top());
    QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(bar, top);
    QTest::mouseRelease(bar, Qt::LeftButton, {}, top);
    EXPECT_EQ(bar->value(), 0);
}

} // namespace
