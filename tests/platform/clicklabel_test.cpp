/*
 * Checks that a ClickLabel raises onClick for a single gesture only: a left press and release
 * inside it, not a right click and not a press released outside.
 */
#include "support/recorders.h"

#include <platform/clicklabel.h>

#include <QTest>
#include <gtest/gtest.h>

namespace {

TEST(ClickLabel, LeftClickInsideRaisesClickOnce)
{
    platform::ClickLabel label("Label36");
    label.setText("Нажать для расчета");
    label.resize(120, 16);
    int clicks = 0;
    label.onClick.bind([&] { ++clicks; });
    label.show();
    QTest::mouseClick(&label, Qt::LeftButton);
    QTest::mouseClick(&label, Qt::RightButton);
    // Pressed inside, released outside: no click.
    QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(5, 5));
    // x 500 lies far outside the 120 px wide label, so this release ends outside it.
    QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(500, 5));
    EXPECT_EQ(clicks, 1);
}

} // namespace
