/*
 * Checks that a filling status panel added after a fixed 500 px panel takes the rest of the bar up
 * to near its right edge, keeps doing so when the bar widens, and leaves the fixed panel at 500
 * px.
 */
#include "support/recorders.h"

#include <platform/statusbar.h>

#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(StatusBarFillingPanel, TakesTheRestOfTheBarAndFollowsItsWidth)
{
    platform::StatusBar bar("StatusBar1");
    QLabel *info = bar.addPanel("InfoPanel", 500);
    QLabel *clock = bar.addFillingPanel("ClockPanel");
    EXPECT_EQ(bar.panel(1), clock);
    bar.resize(650, 19);
    bar.show();
    QTRY_COMPARE(info->width(), 500);
    EXPECT_GT(clock->x(), info->geometry().right());
    // Allows the panel to end up to 8 px short of the bar's edge.
    EXPECT_GE(clock->geometry().right(), 650 - 8);
    EXPECT_LE(clock->geometry().right(), 650);
    bar.resize(800, 19);
    QTRY_VERIFY(clock->geometry().right() >= 800 - 8);
    EXPECT_EQ(info->width(), 500);
}

} // namespace
