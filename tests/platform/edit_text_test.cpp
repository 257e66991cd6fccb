/*
 * Checks where an Edit's cursor sits after its text is set. Text the program writes, whether at
 * construction or by setText, puts the cursor at 0 so the start shows in a narrow field, while the
 * user's typing moves the cursor along. ResultField puts a 121 px field in an active window so
 * that focus and keys reach it.
 */
#include "support/typing.h"

#include <platform/edit.h>

#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

// abcPage2's result field: 121 px, narrower than a result of 15 digits with its sign and exponent.
struct ResultField : testing::Test {
    ResultField()
    {
        field.resize(121, 22);
        window.show();
        QApplication::setActiveWindow(&window);
    }
    QWidget window;
    Edit field{"Edit2", {}, &window};
};

const QString Negative = u"-9,58024682735797E-15"_s;

TEST_F(ResultField, ATextTheProgramWritesShowsItsStartAndTheUserCanScrollToItsEnd)
{
    // The text must be wider than the field, or a cursor at 0 would prove nothing.
    ASSERT_GT(field.fontMetrics().horizontalAdvance(Negative), field.width());
    field.setText(Negative);
    EXPECT_EQ(field.cursorPosition(), 0) << "the sign and the first digits are in view";

    field.setFocus(Qt::OtherFocusReason);
    // The End key still reaches the last position, so the user can scroll to the end.
    QTest::keyClick(&field, Qt::Key_End);
    EXPECT_EQ(field.cursorPosition(), Negative.size());
    field.setText(u"-1,23456789012345E-15"_s);
    EXPECT_EQ(field.cursorPosition(), 0) << "a new result shows its start again, focused or not";
}

TEST_F(ResultField, TheUsersTypingGoesOnWhereItTypes)
{
    field.setFocus(Qt::OtherFocusReason);
    testsupport::typeText(&field, u"-12,5"_s);
    EXPECT_EQ(field.text(), u"-12,5"_s);
    // After five typed characters the cursor stands after the last one.
    EXPECT_EQ(field.cursorPosition(), 5);
}

TEST(EditStart, ALongDesignTextShowsItsStart)
{
    const Edit field("Edit1", Negative);
    EXPECT_EQ(field.cursorPosition(), 0);
}

} // namespace
