/*
 * Checks ScrollText, a block of centred lines that, when active, starts with its top on the
 * control's bottom edge and rises one pixel every 50 ms, entering again at the bottom once it has
 * left the top. blockTop and blockHeight give the block's place and size; the height adds up all
 * lines but is never less than the control's. The mouse can drag the block, and activating it
 * again restarts it from the bottom.
 */
#include "support/recorders.h"

#include <platform/scrolltext.h>

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

struct ScrollFixture : testing::Test {
    ScrollFixture() : text("BUScrollText1")
    {
        text.setGeometry(0, 0, 297, 345);
        // An empty and a blank line are among them.
        text.setLines({"Данная программа", "", "ГОСТ 5781-82", " "});
        text.show();
    }
    int lineHeight() const { return text.fontMetrics().height(); }
    ScrollText text;
};

TEST_F(ScrollFixture, ActivatingStartsTheBlockAtTheBottomEdgeAndMovesItUpAPixelEvery50ms)
{
    EXPECT_FALSE(text.isActive());
    text.setActive(true);
    EXPECT_TRUE(text.isActive());
    // 345 is the control's height.
    EXPECT_EQ(text.blockTop(), 345);
    // A short text still makes a block as high as the control.
    EXPECT_EQ(text.blockHeight(), 345);
    QElapsedTimer clock;
    clock.start();
    QList<int> tops{text.blockTop()};
    // Samples for five periods plus 25 ms.
    while (clock.elapsed() < 5 * 50 + 25) {
        QTest::qWait(5);
        if (text.blockTop() != tops.last())
            tops << text.blockTop();
    }
    // One pixel a step, and never more steps than 50 ms periods.
    for (int i = 1; i < tops.size(); ++i)
        EXPECT_EQ(tops[i], tops[i - 1] - 1);
    EXPECT_GE(tops.size() - 1, 2);
    // The bound allows one step more than the whole periods elapsed, for timer jitter.
    EXPECT_LE(tops.size() - 1, clock.elapsed() / 50 + 1);
}

TEST_F(ScrollFixture, TheBlockHeightAddsUpTheLinesEmptyOnesIncluded)
{
    QStringList many;
    for (int i = 0; i < 40; ++i)
        many << (i % 3 ? u"ГОСТ 8239-89"_s : QString());
    text.setLines(many);
    text.setActive(true);
    EXPECT_EQ(text.blockHeight(), 40 * lineHeight());
}

TEST_F(ScrollFixture, ReactivatingRestartsFromTheBottomEdge)
{
    text.setActive(true);
    // Waits until the block has risen several pixels.
    QTRY_VERIFY(text.blockTop() < 340);
    text.setActive(true);
    // Activating again while active puts the top back at 345.
    EXPECT_EQ(text.blockTop(), 345);
    text.setActive(false);
    QTest::qWait(120);
    // While inactive the block does not move.
    EXPECT_EQ(text.blockTop(), 345);
}

TEST_F(ScrollFixture, AfterLeavingTheTopEdgeTheBlockEntersAgainAtTheBottom)
{
    text.setActive(true);
    // Drag the block up until its bottom edge is at the top edge: the next step wraps it around.
    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(100, 340));
    // Moves up 345 + blockTop - 1 pixels: from a top of 345 that is 689, taking the top to -344,
    // one pixel from leaving.
    QTest::mouseMove(&text, QPoint(100, 340 - (345 + text.blockTop() - 1)));
    const int dragged = text.blockTop();
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(100, 0));
    // Within 3 px of -blockHeight, allowing for timer steps during the drag.
    EXPECT_LE(dragged, -text.blockHeight() + 3);
    // Once wrapped, the top enters again near 345.
    QTRY_VERIFY_WITH_TIMEOUT(text.blockTop() > 300, 500);
}

TEST_F(ScrollFixture, DraggingMovesTheText)
{
    text.setActive(true);
    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(100, 200));
    const int before = text.blockTop();
    QTest::mouseMove(&text, QPoint(100, 100));
    // The top follows the pointer's 100 px move, within 2 px for a timer step.
    EXPECT_NEAR(text.blockTop(), before - 100, 2);
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(100, 100));
}

TEST_F(ScrollFixture, LinesAreDrawnCentred)
{
    text.setLines({"ГОСТ"});
    text.setActive(false);
    text.setActive(true);
    QTest::mousePress(&text, Qt::LeftButton, {}, QPoint(100, 300));
    // Drags the single line up 245 px, from a top of 345 to about 100, into view.
    QTest::mouseMove(&text, QPoint(100, 300 - 345 + 100));
    QTest::mouseRelease(&text, Qt::LeftButton, {}, QPoint(100, 300 - 345 + 100));
    // Stops the movement so that the grab shows the block where it was dragged.
    text.setActive(false);
    const QImage image = text.grab().toImage();
    const QColor background = image.pixelColor(0, 0);
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    ASSERT_GE(right, 0);
    // Left and right margins of the ink agree within 3 px.
    EXPECT_NEAR(left, image.width() - 1 - right, 3);
}

} // namespace
