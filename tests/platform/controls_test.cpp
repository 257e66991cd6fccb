/*
 * Checks when the platform controls raise events, and in what order. ComboFixture logs every
 * onClick and onChange together with the combo's text at that moment, so a test can compare one
 * list to see both the order and the text each handler saw. Changes made in code raise nothing on
 * the combo, while user picks and typing do. RadioGroup raises onClick only when the choice
 * changes, Button::clickInCode runs its handler before the caller goes on, and an Error thrown in
 * any handler ends the whole chain with one error box recorded in testsupport::boxes().
 */
#include "support/recorders.h"
#include "support/typing.h"

#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/errors.h>
#include <platform/radiogroup.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

struct ComboFixture : testing::Test {
    ComboFixture() : combo("ComboBox1")
    {
        combo.setItems({"Не выбрано", "14С", "20С"});
        combo.setText("Не выбрано");
        // Logging the text with each event shows whether the text was already set when the handler
        // ran.
        combo.onClick.bind([this] { log << "click:" + combo.text(); });
        combo.onChange.bind([this] { log << "change:" + combo.text(); });
        combo.show();
    }
    ComboBox combo;
    QStringList log;
};

TEST_F(ComboFixture, CodeChangesRaiseNoEventAndKeepTextAndPositionApart)
{
    // Setting a text that equals item 0 does not select it: the position stays -1.
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "Не выбрано");
    combo.setItemIndex(2);
    EXPECT_EQ(combo.text(), "20С");
    combo.setText("Нет выбора");
    // The position stays 2 although the text no longer matches item 2: text and position are kept
    // apart.
    EXPECT_EQ(combo.itemIndex(), 2);
    EXPECT_EQ(combo.text(), "Нет выбора");
    combo.setItems({"Нет выбора", "3", "4"});
    // New items reset the position to -1 but keep the edit text.
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.text(), "Нет выбора");
    combo.clearItems();
    EXPECT_EQ(combo.count(), 0);
    EXPECT_EQ(combo.text(), "Нет выбора");
    combo.setItems({"a"});
    // Unlike clearItems, clearAll also empties the text.
    combo.clearAll();
    EXPECT_EQ(combo.text(), "");
    EXPECT_EQ(combo.count(), 0);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(ComboFixture, UserPickSetsTextThenClickThenChange)
{
    // By the arrow key on the closed list.
    combo.setFocus();
    // From position -1 the Down key selects item 0, logged as click then change, both already
    // seeing the new text.
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.itemIndex(), 0);
    // By the mouse in the opened list.
    combo.showPopup();
    QAbstractItemView *view = combo.view();
    const QRect rect = view->visualRect(view->model()->index(2, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    EXPECT_EQ(combo.itemIndex(), 2);
    EXPECT_EQ(combo.text(), "20С");
    // Each user pick gives click before change, and both handlers see the picked item's text.
    EXPECT_EQ(log, QStringList({"click:Не выбрано", "change:Не выбрано", "click:20С", "change:20С"}));
}

TEST_F(ComboFixture, TypingRaisesChangeOnlyAndLeavesNoPositionAndEnterInsertsNothing)
{
    combo.pick(1);
    // Cleared so that only the typing's events are compared.
    log.clear();
    combo.lineEdit()->selectAll();
    testsupport::typeText(combo.lineEdit(), "20С");
    QTest::keyClick(combo.lineEdit(), Qt::Key_Return);
    // The typed text equals item 2, yet no position is selected, and Return added no item: the
    // count is still 3.
    EXPECT_EQ(combo.itemIndex(), -1);
    EXPECT_EQ(combo.count(), 3);
    EXPECT_EQ(combo.text(), "20С");
    // Typing over the selected "14С" raises one change per character, each seeing the text so far,
    // and no click.
    EXPECT_EQ(log, QStringList({"change:2", "change:20", "change:20С"}));
}

TEST(RadioGroup, RaisesClickOnlyWhenTheChoiceChanges)
{
    RadioGroup group("RadioGroup1", "Рассчитать", {"Массу по длине", "Длину по массе"});
    int clicks = 0;
    group.onClick.bind([&] { ++clicks; });
    group.show();
    // Clicking button 0 raises nothing, so it is already the current choice.
    QTest::mouseClick(group.button(0), Qt::LeftButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(group.button(1), Qt::LeftButton);
    EXPECT_EQ(group.itemIndex(), 1);
    EXPECT_EQ(clicks, 1);
    // Unlike the combo box, setItemIndex in code raises onClick, but only when it changes the
    // choice.
    group.setItemIndex(1);
    EXPECT_EQ(clicks, 1);
    group.setItemIndex(0);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(group.button(0)->isChecked());
}

TEST(Button, ClickInCodeRunsTheHandlerBeforeTheCallerGoesOn)
{
    Button clear("Button1", "&Очистить");
    Button mode("Button2", "x");
    QStringList log;
    clear.onClick.bind([&] { log << "clear"; });
    mode.onClick.bind([&] {
        log << "captions";
        clear.clickInCode();
        log << "after";
    });
    mode.show();
    QTest::mouseClick(&mode, Qt::LeftButton);
    // The clear handler ran inside mode's handler, before "after" was logged.
    EXPECT_EQ(log, QStringList({"captions", "clear", "after"}));
}

TEST(Handlers, AnExceptionStopsTheWholeChainAndShowsTheErrorBoxOnce)
{
    Button inner("Button1", "inner");
    Button outer("Button2", "outer");
    QStringList log;
    // The message has no closing full stop; the box shows it with one added.
    inner.onClick.bind([&] { throw Error("'abc' is not a valid floating point value"); });
    outer.onClick.bind([&] {
        inner.clickInCode();
        log << "not reached";
    });
    outer.show();
    // The exception passes up through outer's handler, so "not reached" is never logged and a
    // single box appears.
    QTest::mouseClick(&outer, Qt::LeftButton);
    EXPECT_TRUE(log.isEmpty());
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    const auto &box = testsupport::boxes().shown[0];
    EXPECT_EQ(box.kind, testsupport::ShownBox::Error);
    // The error box is captioned with the application's name.
    EXPECT_EQ(box.caption, QCoreApplication::applicationName());
    EXPECT_EQ(box.text, "'abc' is not a valid floating point value.");

    // A message that already ends in a full stop gets none added; the program goes on.
    inner.onClick.bind([&] { throw Error("Нет данных."); });
    QTest::mouseClick(&inner, Qt::LeftButton);
    EXPECT_EQ(testsupport::boxes().shown.last().text, "Нет данных.");
}

TEST(Edit, EnterIsRaisedWheneverTheFieldReceivesTheFocus)
{
    QWidget window;
    Edit first("Edit1", "1", &window);
    Edit input("Edit77", "1", &window);
    // The handler clears the field, so an empty text shows that onEnter was raised.
    input.onEnter.bind([&] { input.clear(); });
    window.show();
    QApplication::setActiveWindow(&window);
    // Focus first goes to the other field, so the next focus on input is an entry into it.
    first.setFocus(Qt::OtherFocusReason);
    input.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(input.text(), "");
    input.setText("5");
    first.setFocus(Qt::TabFocusReason);
    // Gaining focus by a mouse click raises onEnter as well.
    QTest::mouseClick(&input, Qt::LeftButton);
    EXPECT_EQ(input.text(), "");
}

} // namespace
