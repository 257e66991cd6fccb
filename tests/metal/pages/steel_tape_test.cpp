/*
 * Drives page 39 through PageDriver as a user would, by clicking, picking and typing, and then
 * checks captions, colours, placement, tab order and the texts written into the result field
 * Edit76. Each TEST_F builds a fresh TapePage fixture, so every test starts from the page's
 * initial state. The tests depend on three things: the lock state read through locked(), the two
 * captions that trade places when the mode changes, and the thickness list that a width pick in
 * ComboBox52 refills. The last test builds the page under another edition and compares its width
 * items and results with the current ones.
 */
#include "page_checks.h"

#include <metal/editions/stalmera.h>

#include <metal/pages/steel_tape.h>

#include <QApplication>
#include <QGroupBox>

// The hot-rolled steel tape page abcPage39: captions that carry their units, a width header that
// warns, an example designation that locks the calculation until the clear, and an input that
// empties itself whenever it receives the focus.

using namespace expected;

namespace {

// The text of Label245, the notice shown while the example lock holds. It is compared verbatim, so
// any change to the page's string must be made here too.
const QString LockNotice = "Расчет невозможен. Отмена режима-\"Очистить\"";

// p gives each test its own page 39. c holds the control names that calculate uses for that page.
struct TapePage : testing::Test {
    PageDriver p{39};
    const PageControls &c = controlsOf(39);

    // The lock is reached only through this left click on Label244, so every test that needs it
    // starts here.
    void clickExample() const { QTest::mouseClick(p.find("Label244"), Qt::LeftButton); }
    // Both conditions must hold for the lock: the calculate button disabled and the notice
    // visible. Either one alone counts as unlocked.
    bool locked() const { return !p.find("Button78")->isEnabled() && p.find("Label245")->isVisible(); }
};

TEST_F(TapePage, StartsAsDesignedInItsPlaces)
{
    auto *mode = p.find<platform::RadioGroup>("RadioGroup39");
    EXPECT_EQ(mode->title(), "Условия расчета");
    EXPECT_EQ(mode->button(0)->text(), "Расчет массы по длине");
    EXPECT_EQ(mode->button(1)->text(), "Расчет длины по массе");
    EXPECT_EQ(p.text("Label235"), "Настоящий стандарт распространяется на стальную ленту ");
    EXPECT_EQ(p.text("Label236"), "шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм");
    // Both scope lines share the red, underlined style. The streamed name tells which of the two
    // failed.
    for (const char *scope : {"Label235", "Label236"}) {
        EXPECT_EQ(textColour(p.find(scope)), QColor(Qt::red)) << scope;
        EXPECT_TRUE(underlined(p.find(scope))) << scope;
    }
    EXPECT_EQ(p.text("Label237"), "Ширина, мм.");
    EXPECT_EQ(p.text("Label238"), "при толщине, мм");
    EXPECT_EQ(p.text("Label243"), "Пример обозначения:");
    auto *example = p.find("Label244");
    EXPECT_EQ(p.text("Label244"), "Лента 3,5 х 50 БСт2пс");
    EXPECT_EQ(textColour(example), QColor(Qt::red));
    EXPECT_EQ(example->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(example->toolTip(), "Расшифровать обозначения");
    EXPECT_EQ(example->statusTip(), "Расшифровать обозначения");
    EXPECT_EQ(example->font().family(), platform::fontFamily("Tahoma"));
    auto *notice = p.find("Label245");
    EXPECT_EQ(p.text("Label245"), LockNotice);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_EQ(textColour(notice), QColor(Qt::blue));
    EXPECT_TRUE(underlined(notice));
    // The input caption starts as length and the result caption as mass, which matches mode 0,
    // "mass from length".
    EXPECT_EQ(p.text("Label242"), LengthInMetres);
    EXPECT_EQ(p.text("Label241"), MassInKilograms);
    EXPECT_EQ(p.find<QGroupBox>("GroupBox39")->title(), ResultBoxCaptionWithoutColon);
    EXPECT_EQ(p.find<QPushButton>("Button78")->text(), "Расчитать");
    EXPECT_EQ(p.find<QPushButton>("Button5")->text(), ClearButtonPlain);
    EXPECT_TRUE(p.find("Button78")->isEnabled());
    // 31 items: the header at position 0 and the widths up to 220 at position 30.
    EXPECT_EQ(p.combo("ComboBox52")->count(), 31);
    EXPECT_EQ(p.combo("ComboBox52")->itemText(30), "220");
    // The thickness list is empty until a width is picked, yet it already shows the NotSelected
    // text.
    EXPECT_EQ(p.combo("ComboBox53")->count(), 0);
    EXPECT_EQ(p.text("ComboBox53"), NotSelected);

    // These fixed rectangles pin the layout, so moving any control breaks the matching check.
    EXPECT_EQ(mode->geometry(), QRect(16, 48, 321, 81));
    EXPECT_EQ(p.find("ComboBox52")->geometry().topLeft(), QPoint(16, 152));
    EXPECT_EQ(p.find("ComboBox53")->geometry().topLeft(), QPoint(192, 152));
    EXPECT_EQ(example->pos(), QPoint(160, 176));
    EXPECT_EQ(notice->pos(), QPoint(48, 320));
    EXPECT_EQ(p.find("Edit77")->geometry().topLeft(), QPoint(104, 208));
    EXPECT_EQ(p.find("GroupBox39")->geometry(), QRect(16, 240, 321, 73));
    EXPECT_EQ(p.find("Button78")->geometry(), QRect(176, 336, 75, 25));
    EXPECT_EQ(p.find("Button5")->geometry(), QRect(256, 336, 75, 25));
    // The example follows its caption, and the result's caption clears the box's frame.
    EXPECT_LT(p.find("Label243")->geometry().right(), example->x());
    EXPECT_GE(p.find("Label241")->y(), p.find<QGroupBox>("GroupBox39")->contentsRect().top());
    // The input comes last in the tab order.
    EXPECT_EQ(nextTabStop(p.find("Button5")), p.find("Button78"));
    EXPECT_EQ(nextTabStop(p.find("Button78")), p.find("Edit77"));
}

TEST_F(TapePage, ModeChangeClearsFirstAndSwapsTheCaptions)
{
    // Picks width 1 and thickness 1, types 2 and calculates, so the mode change that follows has a
    // result to clear.
    calculate(p, c, 1, "2", 1);
    // Records Label242's text at the moment Edit76 is written. A shown value of LengthInMetres
    // proves the clear ran before the captions swapped.
    CaptionAtWrite caption(p, "Edit76", "Label242");
    p.choose("RadioGroup39", 1);
    EXPECT_EQ(caption.shown, LengthInMetres);
    EXPECT_EQ(p.text("Label242"), MassInKilograms);
    EXPECT_EQ(p.text("Label241"), LengthInMetres);
    p.choose("RadioGroup39", 0);
    EXPECT_EQ(p.text("Label242"), LengthInMetres);
    EXPECT_EQ(p.text("Label241"), MassInKilograms);
}

TEST_F(TapePage, WidthChangeShowsNoThicknessAndOffersTheWidthsThicknesses)
{
    // Width 28 with thickness 6 and input 3 gives 23,55. This result survives the width change
    // below.
    calculate(p, c, 28, "3", 6);
    EXPECT_EQ(p.text("Edit76"), "23,55");
    p.pick("ComboBox52", 29);
    EXPECT_EQ(p.text("ComboBox53"), NotSelected);
    // Position 29 brings the header and five thicknesses, yet no item is selected (index -1) and
    // the NotSelected text shows.
    EXPECT_EQ(p.combo("ComboBox53")->items(), QStringList({NoSelection, "3.0", "3.5", "4.0", "4.5", "5.0"}));
    EXPECT_EQ(p.combo("ComboBox53")->itemIndex(), -1);
    // A picked width leaves both the input and the earlier result untouched.
    EXPECT_EQ(p.text("Edit77"), "3");
    EXPECT_EQ(p.text("Edit76"), "23,55");
    // A typed width and the header keep the thicknesses.
    p.pick("ComboBox53", 2);
    // A typed width does not refill the thicknesses: the six items remain and only the thickness
    // text resets.
    p.type("ComboBox52", "9");
    EXPECT_EQ(p.text("ComboBox53"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox53")->count(), 6);
    // Picking the header, position 0, also keeps the six thicknesses.
    p.pick("ComboBox52", 0);
    EXPECT_EQ(p.combo("ComboBox53")->count(), 6);
    // Widths 20 to 28 share their ten thicknesses.
    p.pick("ComboBox52", 2);
    EXPECT_EQ(p.combo("ComboBox53")->items(),
              QStringList({NoSelection, "1.2", "1.4", "1.5", "1.6", "1.8", "2.0", "2.2", "2.5", "3.0", "3.5"}));
}

TEST_F(TapePage, WidthHeaderWarnsInEitherModeWithoutReadingTheInput)
{
    // Picking a width and then the header leaves the thicknesses of position 5 in place, so the
    // header case is reached with a filled thickness list.
    p.pick("ComboBox52", 5);
    p.pick("ComboBox52", 0);
    for (int mode : {0, 1}) {
        p.choose("RadioGroup39", mode);
        // abc is no number, yet no error box appears, because the header is checked before the
        // input is read.
        p.type("Edit77", "abc");
        p.click("Button78");
        EXPECT_EQ(p.text("Edit76"), NoSelection);
        // The warning also selects the thickness header, index 0, and writes the no-selection text
        // into it.
        EXPECT_EQ(p.combo("ComboBox53")->itemIndex(), 0);
        EXPECT_EQ(p.text("ComboBox53"), NoSelection);
        // warnings accumulates across the loop: one per click, so 1 after mode 0 and 2 after mode
        // 1.
        EXPECT_EQ(p.host.warnings, mode + 1);
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(TapePage, WidthWithoutThicknessWritesTheNoChoiceText)
{
    // Width 10, thickness 9 and input 1 give 1,374.
    calculate(p, c, 10, "1", 9);
    EXPECT_EQ(p.text("Edit76"), "1,374");
    // Another width, its thickness not yet chosen: mended, the earlier result no longer stays.
    p.pick("ComboBox52", 11);
    p.click("Button78");
    EXPECT_EQ(p.text("Edit76"), NoSelection);
    // Picking the thickness header also writes the no-choice text, without a warning.
    p.pick("ComboBox53", 0);
    p.click("Button78");
    EXPECT_EQ(p.text("Edit76"), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
}

TEST_F(TapePage, ExampleLocksTheCalculationUntilTheClear)
{
    // calculate returns the result text: 1,1 for width 10, input 2 and thickness 1.
    EXPECT_EQ(calculate(p, c, 10, "2", 1), "1,1");
    // The example selects width 50, at position 10, and thickness 3.5.
    clickExample();
    EXPECT_EQ(p.text("ComboBox52"), "50");
    EXPECT_EQ(p.text("ComboBox53"), "3.5");
    EXPECT_EQ(p.combo("ComboBox52")->itemIndex(), 10);
    EXPECT_TRUE(locked());
    // While the lock holds, the calculate click changes nothing, so the earlier 1,1 stays.
    p.click("Button78");
    EXPECT_EQ(p.text("Edit76"), "1,1");
    // Another width refills the thicknesses but does not lift the lock.
    p.pick("ComboBox52", 28);
    EXPECT_EQ(p.combo("ComboBox53")->count(), 7);
    EXPECT_TRUE(locked());

    // The clear lifts the lock, hides the notice, resets both list texts, puts the input back to 1
    // and empties the result.
    p.click("Button5");
    EXPECT_TRUE(p.find("Button78")->isEnabled());
    EXPECT_FALSE(p.find("Label245")->isVisible());
    EXPECT_EQ(p.text("ComboBox52"), NotSelected);
    EXPECT_EQ(p.text("ComboBox53"), NotSelected);
    EXPECT_EQ(p.text("Edit77"), "1");
    EXPECT_EQ(p.text("Edit76"), "");
}

TEST_F(TapePage, ModeChangeLiftsTheLockBeforeSwappingTheCaptions)
{
    clickExample();
    QString inputCaptionWhenUnlocked;
    // Records the input caption at the first width-text change seen while the calculate button is
    // enabled. If the lock were lifted only after the captions swapped, it would record the mass
    // caption instead.
    QObject::connect(p.combo("ComboBox52")->lineEdit(), &QLineEdit::textChanged, [&] {
        if (p.find("Button78")->isEnabled())
            inputCaptionWhenUnlocked = p.text("Label242");
    });
    p.choose("RadioGroup39", 1);
    EXPECT_EQ(inputCaptionWhenUnlocked, LengthInMetres);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(p.find("Button78")->isEnabled());
    EXPECT_EQ(p.text("ComboBox52"), NotSelected);
    EXPECT_EQ(p.text("Label242"), MassInKilograms);
}

TEST_F(TapePage, InputEmptiesItselfOnTheFocus)
{
    // Qt delivers focus-in events only to widgets of the active window, so the page must be active
    // for setFocus to empty the input.
    QApplication::setActiveWindow(p.page.get());
    calculate(p, c, 1, "1", 1);
    p.click("Button5");
    EXPECT_EQ(p.text("Edit77"), "1");
    // Gaining focus empties the input, here removing the 1 that the clear put back.
    p.find("Edit77")->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(p.text("Edit77"), "");
    // Calculating with the empty input leaves the result empty and shows the not-a-number error
    // with an empty argument.
    p.click("Button78");
    EXPECT_EQ(p.text("Edit76"), "");
    expectErrorBox(NotANumber.arg(""));
}

// The earlier edition ends each width item with a tab: the lists and results are the same, since
// the page reads positions only.
TEST(TapeWidthItems, EndInATabInTheEarlierEdition)
{
    // metal::stalmera() builds page 39 from the earlier edition's data.
    PageDriver p(39, metal::stalmera());
    EXPECT_EQ(p.combo("ComboBox52")->itemText(0), NotSelected);
    EXPECT_EQ(p.combo("ComboBox52")->itemText(1), "20\t");
    // A size of 3 shows the tab is part of the item: two digits and one tab.
    EXPECT_EQ(p.combo("ComboBox52")->itemText(1).size(), 3);
    EXPECT_EQ(p.text("ComboBox52"), NotSelected);
    p.pick("ComboBox52", 10);
    EXPECT_EQ(p.combo("ComboBox52")->itemText(10), "50\t");
    EXPECT_EQ(p.combo("ComboBox53")->count(), 10);
    p.pick("ComboBox53", 9);
    p.click("Button78");
    // The same 1,374 as width 10 with thickness 9 in the current edition.
    EXPECT_EQ(p.text("Edit76"), "1,374");
    QTest::mouseClick(p.find("Label244"), Qt::LeftButton);
    // The example writes the width without the tab.
    EXPECT_EQ(p.text("ComboBox52"), "50");
}

} // namespace
