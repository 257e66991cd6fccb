/*
 * Checks that an Edit raises onEnter whenever it gains focus, and for a left click onClick after
 * it; focus by Tab raises only onEnter, and a right click on the focused field raises neither.
 */
#include "support/recorders.h"

#include <platform/edit.h>

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(EditClick, RaisedAfterEnterForAMouseClickButNotForKeyboardFocus)
{
    QWidget window;
    Edit first("Edit1", "1", &window);
    Edit input("Edit2", "5", &window);
    // Moved down so that the two fields do not overlap and the click lands on input.
    input.move(0, 40);
    QStringList log;
    input.onEnter.bind([&] { log << "enter"; });
    input.onClick.bind([&] {
        log << "click";
        input.clear();
    });
    window.show();
    QApplication::setActiveWindow(&window);
    first.setFocus(Qt::OtherFocusReason);

    input.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input.text(), "5");
    first.setFocus(Qt::TabFocusReason);
    QTest::mouseClick(&input, Qt::LeftButton);
    EXPECT_EQ(input.text(), "");
    input.setText("7");
    QTest::mouseClick(&input, Qt::RightButton);
    EXPECT_EQ(input.text(), "7");
    // One enter from the Tab focus, then enter and click from the left click; the right click
    // added nothing.
    EXPECT_EQ(log, QStringList({"enter", "enter", "click"}));
}

} // namespace
