/*
 * Checks PageFrame, which shows one of its pages at a time and switches by sliding the new page
 * down from above in five 60 ms steps. CountingPage counts buildContents calls, showing that a
 * page builds its contents once, on its first activation. Requests made while a switch animates,
 * or for the page already shown, are ignored.
 */
#include "support/recorders.h"

#include <platform/pageframe.h>

#include <QElapsedTimer>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

class CountingPage : public Page {
public:
    using Page::Page;
    int builds = 0;

protected:
    void buildContents() override
    {
        ++builds;
        // Gives the page a child for the mouse-move test.
        new QLabel("Длина:", this);
    }
};

struct FrameFixture : testing::Test {
    FrameFixture() : frame("abcAnimationFrame1")
    {
        frame.resize(369, 377);
        for (auto *page : {&start, &first, &second})
            frame.addPage(page);
        frame.setStartPage(&start);
        frame.show();
    }
    PageFrame frame;
    CountingPage start{"abcPage10"}, first{"abcPage1"}, second{"abcPage2"};
};

TEST_F(FrameFixture, ASwitchMovesTheNewPageDownInFiveStepsOf60ms)
{
    EXPECT_EQ(frame.activePage(), &start);
    EXPECT_EQ(first.builds, 0);
    QElapsedTimer clock;
    clock.start();
    frame.setActivePage(&first);
    // The page is built on activation and starts a full frame height, 377 px, above the frame.
    EXPECT_EQ(first.builds, 1);
    EXPECT_FALSE(start.isVisible());
    EXPECT_EQ(first.y(), -377);
    QList<int> places;
    // Polls every 5 ms and records each new y.
    while (frame.isAnimating()) {
        const int y = first.y();
        QTest::qWait(5);
        if (first.y() != y)
            places << first.y();
    }
    // Five 60 ms steps, with 20 ms slack.
    EXPECT_GE(clock.elapsed(), 5 * 60 - 20);
    // These match -377 + 377 * k / 5 in integer division for k = 1 to 5: 377 * 2 / 5 = 150 gives
    // -227.
    EXPECT_EQ(places, QList<int>({-302, -227, -151, -76, 0}));
    EXPECT_EQ(first.geometry(), frame.rect());
}

TEST_F(FrameFixture, RequestsWhileAnimatingAndForTheShownPageAreIgnored)
{
    frame.setActivePage(&first);
    // Ignored: first is still sliding in.
    frame.setActivePage(&second);
    EXPECT_EQ(frame.activePage(), &first);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isAnimating(), 2000);
    // Ignored: first is already shown, so no animation starts.
    frame.setActivePage(&first);
    EXPECT_FALSE(frame.isAnimating());
    frame.setActivePage(&second);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isAnimating(), 2000);
    frame.setActivePage(&first);
    QTRY_VERIFY_WITH_TIMEOUT(!frame.isAnimating(), 2000);
    // Returning to first did not rebuild it.
    EXPECT_EQ(first.builds, 1);
    EXPECT_TRUE(first.isVisible());
    EXPECT_FALSE(second.isVisible());
}

TEST_F(FrameFixture, MouseMovesCountOnThePageSurfaceOnly)
{
    int moves = 0;
    start.onMouseMove.bind([&] { ++moves; });
    auto *label = start.findChild<QLabel *>();
    label->setGeometry(100, 100, 50, 20);
    QTest::mouseMove(&start, QPoint(10, 10));
    QTest::mouseMove(&start, QPoint(12, 10));
    const int onSurface = moves;
    EXPECT_GE(onSurface, 1);
    // (110, 105) lies on the label at (100, 100), 50 x 20 in size.
    QTest::mouseMove(&start, QPoint(110, 105));
    EXPECT_EQ(moves, onSurface);
}

} // namespace
