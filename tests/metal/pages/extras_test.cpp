/*
 * Checks that the extra components of a page description are built with the given places, parents,
 * texts, colour, hints and visibility, and that their click and enter handlers run. pageWithExtras
 * builds the description, and each test hands it to PageDriver inside a PageEntry, which builds
 * the page. Every handler appends to the shared events list, so the event test clears that list
 * first and compares the whole sequence in call order.
 */
#include "page_driver.h"

#include <metal/pattern/pattern_page.h>
#include <platform/edit.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QToolButton>

// Components beyond the pattern's roles, built from a page's description with their places, texts
// and events; and the slots a page may fill.

namespace {

// Log shared by every handler lambda. It lives at file scope so that captureless lambdas can reach
// it. Nothing resets it between tests, so a test that reads it must clear it first.
QStringList events;

// The role numbers make the standard control names. The event test focuses "Edit1" and expects the
// inputEditEnter entry, so that test relies on InputEdit being given 1.
metal::PageDescription pageWithExtras(const metal::UnitWords &units)
{
    using metal::Extra;
    metal::PageDescription page;
    page.names = {{metal::Role::ModeGroup, 1},    {metal::Role::SizeCaption, 1},   {metal::Role::SizeCombo, 1},
                  {metal::Role::InputCaption, 2}, {metal::Role::InputEdit, 1},     {metal::Role::InputUnit, 3},
                  {metal::Role::ResultBox, 1},    {metal::Role::ResultCaption, 4}, {metal::Role::ResultEdit, 2},
                  {metal::Role::ResultUnit, 5},   {metal::Role::CalcButton, 2},    {metal::Role::ClearButton, 1}};
    page.words = metal::lengthWords(units);
    page.on.inputEditEnter = [](metal::PatternPage &) { events << "input entered"; };
    // Each entry's "at" holds two, three or four numbers. The first test reads {8, 40, 50} back as
    // position (8, 40) with width 50, and {8, 20} as a position only.
    page.extras = {
        {Extra::GroupBox, "GroupBox9", "Помощь", {16, 240, 200, 80}},
        {.kind = Extra::Label,
         .name = "Label9",
         .text = "Примечание:",
         .at = {8, 20},
         .parent = "GroupBox9",
         .color = Qt::red,
         .statusHint = "Подсказка",
         .onClick = [](metal::PatternPage &) { events << "label clicked"; }},
        {.kind = Extra::Edit,
         .name = "Edit9",
         .text = "1",
         .at = {8, 40, 50},
         .parent = "GroupBox9",
         .readOnly = true,
         .onEnter = [](metal::PatternPage &) { events << "edit entered"; }},
        {.kind = Extra::CheckBox,
         .name = "CheckBox9",
         .text = "Не изменять",
         .at = {240, 16},
         .onClick = [](metal::PatternPage &) { events << "box clicked"; }},
        {.kind = Extra::ToolButton,
         .name = "SpeedButton9",
         .text = "=",
         .at = {240, 40, 23, 22},
         .toolTip = "Расчитать",
         .onClick =
             [](metal::PatternPage &page) {
                 // Reads the check box through the page while the handler runs, so the log line
                 // carries its caption: the event test expects "equals clicked Не изменять".
                 events << "equals clicked " + page.component<QCheckBox>("CheckBox9")->text();
             }},
        {.kind = Extra::Button, .name = "Button9", .text = "&Скрытая", .at = {0, 0, 75, 25}, .visible = false},
    };
    return page;
}

TEST(Extras, AreBuiltInTheirPlacesWithTheirTextsAndLooks)
{
    // Page entry number 99 with an empty second field; PageDriver builds the page at once from
    // pageWithExtras.
    PageDriver p{metal::PageEntry{99, "", pageWithExtras}};
    auto *box = p.find<QGroupBox>("GroupBox9");
    EXPECT_EQ(box->geometry(), QRect(16, 240, 200, 80));
    EXPECT_EQ(box->title(), "Помощь");
    auto *note = p.find<QLabel>("Label9");
    EXPECT_EQ(note->parentWidget(), box);
    EXPECT_EQ(note->pos(), QPoint(8, 20));
    EXPECT_EQ(note->text(), "Примечание:");
    // The label's colour is checked through its palette's WindowText role.
    EXPECT_EQ(note->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(note->statusTip(), "Подсказка");
    EXPECT_TRUE(p.find<QLineEdit>("Edit9")->isReadOnly());
    EXPECT_EQ(p.find<QLineEdit>("Edit9")->geometry().topLeft(), QPoint(8, 40));
    EXPECT_EQ(p.find<QLineEdit>("Edit9")->width(), 50);
    EXPECT_EQ(p.find("SpeedButton9")->toolTip(), "Расчитать");
    // Button9 is the only extra given visible = false. CheckBox9 sets no visibility and is shown,
    // so extras are visible unless told otherwise.
    EXPECT_FALSE(p.find("Button9")->isVisible());
    EXPECT_TRUE(p.find("CheckBox9")->isVisible());
}

TEST(Extras, RaiseTheirEventsAndTheInputItsEnter)
{
    events.clear();
    PageDriver p{metal::PageEntry{99, "", pageWithExtras}};
    // Qt delivers focus changes only once the window is active, so without this step the setFocus
    // calls below would raise no enter events.
    QApplication::setActiveWindow(p.page.get());
    QTest::mouseClick(p.find("Label9"), Qt::LeftButton);
    // Edit9's onEnter fires when focus enters it, not on a key press, so a tab-reason focus is
    // enough to log "edit entered".
    p.find("Edit9")->setFocus(Qt::TabFocusReason);
    QTest::mouseClick(p.find("CheckBox9"), Qt::LeftButton);
    QTest::mouseClick(p.find("SpeedButton9"), Qt::LeftButton);
    // Moving focus to the pattern's input edit raises inputEditEnter, which must come last in the
    // expected list.
    p.find("Edit1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(events, QStringList({"label clicked", "edit entered", "box clicked", "equals clicked Не изменять",
                                   "input entered"}));
}

} // namespace
