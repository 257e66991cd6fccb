#include <QGroupBox>
#include <QLabel>
#include <QStyleOptionGroupBox>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QRect part(const QGroupBox &box, QStyle::SubControl which)
{
    QStyleOptionGroupBox option;
    option.initFrom(&box);
    option.text = box.title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    return box.style()->subControlRect(QStyle::CC_GroupBox, &option, which, &box);
}

// The layouts place a group's first row 16 px below its top, and its controls 8 px or more from its
// sides: inside a frame whose top line runs through the caption's middle.
TEST(GroupBoxStyle, TheFrameLineRunsThroughTheCaptionAndTheFirstRowLiesInside)
{
    QWidget page;
    QGroupBox box(u"Материалы"_s, &page);
    box.setGeometry(8, 272, 313, 217);
    QLabel firstRow(u"Песок, куб. метр"_s, &box);
    firstRow.move(24, 16);
    firstRow.adjustSize();

    const QRect caption = part(box, QStyle::SC_GroupBoxLabel);
    const QRect frame = part(box, QStyle::SC_GroupBoxFrame);
    EXPECT_GE(caption.width(), box.fontMetrics().horizontalAdvance(box.title()));
    EXPECT_GT(frame.top(), caption.top());
    EXPECT_LT(frame.top(), caption.bottom());
    EXPECT_EQ(frame.bottom(), box.rect().bottom());
    const QRect contents = part(box, QStyle::SC_GroupBoxContents);
    EXPECT_TRUE(contents.contains(firstRow.geometry())) << contents.top();
    EXPECT_TRUE(contents.contains(QRect(8, 16, 297, 22))) << "an edit of the first row";
}

// A group without a caption keeps its frame and contents where they are with one: the layouts
// place its children alike.
TEST(GroupBoxStyle, AGroupWithoutACaptionIsFramedAsOneWithIt)
{
    QGroupBox titled(u"Итоги расчета:"_s);
    QGroupBox untitled;
    titled.resize(313, 105);
    untitled.resize(313, 105);
    EXPECT_EQ(part(untitled, QStyle::SC_GroupBoxFrame), part(titled, QStyle::SC_GroupBoxFrame));
    EXPECT_EQ(part(untitled, QStyle::SC_GroupBoxContents), part(titled, QStyle::SC_GroupBoxContents));
    EXPECT_TRUE(part(untitled, QStyle::SC_GroupBoxLabel).isEmpty());
}

} // namespace
