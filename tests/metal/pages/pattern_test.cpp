/*
 * Checks the shared calculator-page behaviour on pages built by PageDriver. The special beam page
 * 2 is covered in full: texts, geometry, arithmetic, mode change and bad input. Loops over
 * allPages() then cover the clear, the no-choice and the bad-number cases, and single pages cover
 * each option of the pattern. Every test builds its own pages, so no page state carries from one
 * test to the next. The error-box recorder testsupport::boxes() is shared, so a loop that checks
 * it page by page empties it first. Results are read as the page writes them, with a decimal
 * comma.
 */
#include "page_checks.h"

#include <QGroupBox>

// The page pattern on its representative page, the special beam page abcPage2, on every page,
// and each of the pattern's departures on a page that has it.

using namespace expected;

namespace {

// gtest builds a fresh fixture for each TEST_F, so every test gets a new page 2 and a new
// RecordingHost.
struct SpecialBeamPage : testing::Test {
    PageDriver p{2};

    // Passes page 2's control names to the shared calculate helper. It does not set the mode, so
    // tests that need the length mode choose it before calling this.
    QString calculate(int size, const QString &input) const { return ::calculate(p, controlsOf(2), size, input); }
};

// The designed start: mode 0, and a size list with nothing picked (index -1) that still shows its
// not-selected text among 13 items. The input starts at 1 and the result is empty.
TEST_F(SpecialBeamPage, StartsAsDesigned)
{
    auto *mode = p.find<platform::RadioGroup>("RadioGroup1");
    EXPECT_EQ(mode->title(), Calculate);
    EXPECT_EQ(mode->itemIndex(), 0);
    EXPECT_EQ(mode->button(0)->text(), MassByLength);
    EXPECT_EQ(mode->button(1)->text(), LengthByMass);
    EXPECT_EQ(p.text("Label1"), BeamNumberCaption);
    EXPECT_EQ(p.text("Label2"), LengthCaption);
    EXPECT_EQ(p.text("Label3"), MetresUnit);
    EXPECT_EQ(p.text("Label4"), MassCaption);
    EXPECT_EQ(p.text("Label5"), KilogramsUnit);
    EXPECT_EQ(p.text("ComboBox1"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox1")->itemIndex(), -1);
    EXPECT_EQ(p.combo("ComboBox1")->count(), 13);
    EXPECT_EQ(p.combo("ComboBox1")->itemText(0), NotSelected);
    EXPECT_EQ(p.text("Edit1"), "1");
    EXPECT_EQ(p.text("Edit2"), "");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox1")->title(), ResultBoxCaption);
    EXPECT_EQ(p.find<QPushButton>("Button1")->text(), ClearButton);
    EXPECT_EQ(p.find<QPushButton>("Button2")->text(), CalcButton);
}

// Designed positions in pixels. The three result controls are children of GroupBox1, so their
// positions are in the box's coordinates and the rest are in the page's.
TEST_F(SpecialBeamPage, StandsInItsPlaces)
{
    EXPECT_EQ(p.find("RadioGroup1")->geometry(), QRect(24, 16, 305, 105));
    EXPECT_EQ(p.find("Label1")->pos(), QPoint(24, 144));
    EXPECT_EQ(p.find("ComboBox1")->pos(), QPoint(24, 168));
    EXPECT_EQ(p.find("ComboBox1")->width(), 97);
    EXPECT_EQ(p.find("Label2")->pos(), QPoint(152, 144));
    EXPECT_EQ(p.find("Edit1")->pos(), QPoint(152, 168));
    EXPECT_EQ(p.find("Edit1")->width(), 65);
    // The units stand on their fields' text lines, 3 px above their designed places.
    EXPECT_EQ(p.find("Label3")->pos(), QPoint(224, 173));
    EXPECT_EQ(p.find("GroupBox1")->geometry(), QRect(24, 208, 313, 105));
    // The result controls sit inside the result box.
    for (const char *inside : {"Label4", "Edit2", "Label5"})
        EXPECT_EQ(p.find(inside)->parentWidget(), p.find("GroupBox1")) << inside;
    EXPECT_EQ(p.find("Label4")->pos(), QPoint(16, 32));
    EXPECT_EQ(p.find("Edit2")->pos(), QPoint(16, 56));
    EXPECT_EQ(p.find("Edit2")->width(), 121);
    EXPECT_EQ(p.find("Label5")->pos(), QPoint(152, 61));
    EXPECT_EQ(p.find("Button1")->geometry(), QRect(240, 336, 75, 25));
    EXPECT_EQ(p.find("Button2")->geometry(), QRect(152, 336, 75, 25));
}

// With input 1 the result is the size's own factor, 16,9 for size 1. Other inputs scale it: 2,5 ×
// 27,9 = 69,75 for size 2, and 7 × 47 = 329 for size 6. Inputs take a decimal comma, surrounding
// spaces and an exponent, and results drop trailing zeros.
TEST_F(SpecialBeamPage, MultipliesTheInputByTheFactorOfTheChosenSize)
{
    EXPECT_EQ(calculate(1, "1"), "16,9");
    EXPECT_EQ(calculate(2, "2,5"), "69,75");
    EXPECT_EQ(calculate(6, "7"), "329");
    EXPECT_EQ(calculate(12, "1e20"), "7,76E21");
    EXPECT_EQ(calculate(1, "0,00001"), "0,000169");
    EXPECT_EQ(calculate(1, " -2 "), "-33,8");
    EXPECT_EQ(calculate(1, "0"), "0");
    // In the length mode the input is divided by the factor: 3 / 16,9 gives 0,17751.
    p.choose("RadioGroup1", 1);
    EXPECT_EQ(calculate(1, "3"), "0,17751");
    EXPECT_EQ(calculate(12, "100"), "1,289");
    // None of the inputs above raises an error box, not even the exponent or the padded negative
    // number.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// Mode 1 swaps the input and result captions and units, then clears. The size list shows the
// no-selection text but keeps index 3 from the earlier calculation, the input returns to 1 and the
// result empties.
TEST_F(SpecialBeamPage, ModeChangeSwapsTheCaptionsAndClears)
{
    calculate(3, "5");
    p.choose("RadioGroup1", 1);
    EXPECT_EQ(p.text("Label2"), MassCaption);
    EXPECT_EQ(p.text("Label3"), KilogramsUnit);
    EXPECT_EQ(p.text("Label4"), LengthCaption);
    EXPECT_EQ(p.text("Label5"), MetresUnit);
    EXPECT_EQ(p.text("ComboBox1"), NoSelection);
    EXPECT_EQ(p.combo("ComboBox1")->itemIndex(), 3);
    EXPECT_EQ(p.text("Edit1"), "1");
    EXPECT_EQ(p.text("Edit2"), "");
    // A longer caption shows whole.
    EXPECT_GE(p.find("Label3")->width(), p.find("Label3")->sizeHint().width());

    p.choose("RadioGroup1", 0);
    EXPECT_EQ(p.text("Label2"), LengthCaption);
    EXPECT_EQ(p.text("Label3"), MetresUnit);
    EXPECT_EQ(p.text("Label4"), MassCaption);
    EXPECT_EQ(p.text("Label5"), KilogramsUnit);
}

// Clicking the item that is already chosen must not run the mode change. The result 33,8 is 2 ×
// 16,9 from before, and the input 2 stays.
TEST_F(SpecialBeamPage, ChoosingTheChosenModeAgainDoesNotClear)
{
    calculate(1, "2");
    p.choose("RadioGroup1", 0);
    EXPECT_EQ(p.text("Edit2"), "33,8");
    EXPECT_EQ(p.text("Edit1"), "2");
}

// Typing an item's text into the list's edit does not select that item. The calculation therefore
// sees no choice and writes the no-selection text.
TEST_F(SpecialBeamPage, TypedSizeSelectsNothing)
{
    calculate(1, "1");
    p.type("ComboBox1", p.combo("ComboBox1")->itemText(1));
    p.click("Button2");
    EXPECT_EQ(p.text("Edit2"), NoSelection);
}

// Starts from mode 0 and size 1, whose result for input 1 is 16,9; 1e4932 is the input that
// overflows.
TEST_F(SpecialBeamPage, InputThatIsNoNumberOrOverflowsShowsTheErrorBoxAndKeepsTheResult)
{
    expectBadInputsKeepTheResult(p, controlsOf(2), {.mode = 0, .size = 1}, "16,9", "1e4932");
}

// The clear's list text and the order of its steps, page by page.
struct ClearCase {
    // The text that both size lists show after the clear.
    QString listText;
    // Which controls the clear writes first: result before input, input before result, or the
    // second size list before the first.
    enum { ResultFirst, InputFirst, SubSizeFirst } order;
};

// Pages up to 6 clear with the no-selection text and write the result first. Every later page uses
// the not-selected text and writes the input first. Page 23 also writes its second list before the
// first, so clearCaseOf(23) gives {NotSelected, SubSizeFirst}.
ClearCase clearCaseOf(int page)
{
    if (page <= 6)
        return {NoSelection, ClearCase::ResultFirst};
    return {NotSelected, page == 23 ? ClearCase::SubSizeFirst : ClearCase::InputFirst};
}

// The first calculation gives forOne, and the test then calculates again with 2 so that the
// clear's write of 1 is visible. The last calculation can only give forOne again if the clear kept
// the chosen sizes.
TEST(AllPages, ClearWritesItsTextsInThePagesOrderAndKeepsTheChosenSizes)
{
    for (const PageControls &c : allPages()) {
        SCOPED_TRACE(c.number);
        const ClearCase expected = clearCaseOf(c.number);
        PageDriver p(c.number);
        const QString forOne = calculateFirst(p, c);
        ASSERT_FALSE(forOne.isEmpty());
        p.type(c.input, "2");
        p.click(c.calc);

        // Expected write order: the size lists first, then the result and the input in the order
        // the page uses.
        QStringList order = {c.size};
        if (!c.subSize.isEmpty())
            order << c.subSize;
        if (expected.order == ClearCase::SubSizeFirst)
            order.swapItemsAt(0, 1);
        order << (expected.order == ClearCase::ResultFirst ? QStringList{c.result, c.input}
                                                           : QStringList{c.input, c.result});
        const QStringList subSizes = c.subSize.isEmpty() ? QStringList() : p.combo(c.subSize)->items();
        // The recorder is created just before the click, so only the clear's writes are compared.
        WrittenTexts written(p, order);
        p.click(c.clear);
        EXPECT_EQ(written.writes, order);
        EXPECT_EQ(p.text(c.size), expected.listText);
        if (!c.subSize.isEmpty()) {
            EXPECT_EQ(p.text(c.subSize), expected.listText);
            // The clear resets the second list's text but must leave its items as they were.
            EXPECT_EQ(p.combo(c.subSize)->items(), subSizes);
        }
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), forOne);
    }
}

// Without a valid choice the result is the page's no-choice text and the input is not read. On the
// balls page with no diameter chosen at all, and on the angle pages wherever nothing was written
// (no size, no thickness), this is a mended behaviour.
TEST(AllPages, NoValidChoiceGivesThePagesNoChoiceTextWithoutReadingTheInput)
{
    for (const PageControls &c : allPages()) {
        SCOPED_TRACE(c.number);
        // Pages 22 and 23 answer with the not-selected text; every other page answers with the
        // no-selection text.
        const QString noChoice = c.number == 22 || c.number == 23 ? NotSelected : NoSelection;
        PageDriver p(c.number);
        for (int mode : {0, 1}) {
            p.choose(c.mode, mode);
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), noChoice);
            // When c.firstSize is 1, index 0 of the size list is checked as a non-choice too.
            // Likewise index 0 of the second list is checked once size 1 is picked.
            if (c.firstSize == 1) {
                p.pick(c.size, 0);
                p.click(c.calc);
                EXPECT_EQ(p.text(c.result), noChoice);
            }
            if (!c.subSize.isEmpty() && c.firstSubSize == 1) {
                p.pick(c.size, 1);
                p.pick(c.subSize, 0);
                p.click(c.calc);
                EXPECT_EQ(p.text(c.result), noChoice);
            }
        }
        EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    }
}

TEST(AllPages, InputThatIsNoNumberShowsTheErrorBoxAndKeepsTheResult)
{
    for (const PageControls &c : allPages()) {
        SCOPED_TRACE(c.number);
        // The recorder is shared by every page in the loop. Emptying it here ties the error box
        // that is found to this page.
        testsupport::boxes().shown.clear();
        PageDriver p(c.number);
        const QString before = calculateFirst(p, c);
        // With a decimal comma, 1,2,3 has two separators and is not a number, so the result from
        // calculateFirst must stay.
        p.type(c.input, "1,2,3");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), before);
        expectErrorBox(NotANumber.arg("1,2,3"));
    }
}

// CaptionAtWrite records the input caption at the moment the result is written. Page 2 writes its
// new captions before it clears, so it already shows the mass caption at that point. Page 13
// clears first, while the length caption is still up. Both pages end on the mass caption.
TEST(PatternOptions, ModeChangeClearsAfterOrBeforeItsCaptions)
{
    const struct {
        int page;
        QString inputCaption;
        QString captionWhenCleared;
    } pages[] = {{2, "Label2", MassCaption}, {13, "Label68", LengthCaption}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        calculateFirst(p, c);
        CaptionAtWrite caption(p, c.result, page.inputCaption);
        p.choose(c.mode, 1);
        EXPECT_EQ(caption.shown, page.captionWhenCleared);
        EXPECT_EQ(p.text(page.inputCaption), MassCaption);
    }
}

// Label71 starts with the plural unit from the design. After any mode change the page writes the
// singular kilograms unit, so the design text does not come back.
TEST(PatternOptions, ResultUnitShowsItsDesignTextUntilTheFirstModeChange)
{
    PageDriver p(13);
    EXPECT_EQ(p.text("Label71"), KilogramsPluralUnit);
    p.choose("RadioGroup14", 1);
    EXPECT_EQ(p.text("Label71"), MetresUnit);
    p.choose("RadioGroup14", 0);
    EXPECT_EQ(p.text("Label71"), KilogramsUnit);
}

// Page 6 rounds its result to two decimals: size 1 in the length mode with input 1 gives 71,43.
// The overflow case must leave that result standing.
TEST(PatternOptions, PrecisionAndDoubleResultOfTheBallsPage)
{
    PageDriver p(6);
    p.pick("ComboBox6", 1);
    p.choose("RadioGroup7", 1);
    p.click("Button12");
    EXPECT_EQ(p.text("Edit12"), "71,43");
    // 1e4930 kilograms of balls is within the extended range but beyond the double one.
    p.type("Edit11", "1e4930");
    p.click("Button12");
    EXPECT_EQ(p.text("Edit12"), "71,43");
    expectErrorBox(Overflow);
}

// Page 18's size list has no header item: all 24 items are sizes, starting at 20. At start the
// list still reads the not-selected text with nothing picked.
TEST(PatternOptions, SizeListWithoutHeaderItem)
{
    PageDriver p(18);
    EXPECT_EQ(p.combo("ComboBox19")->count(), 24);
    EXPECT_EQ(p.combo("ComboBox19")->itemText(0), "20");
    EXPECT_EQ(p.text("ComboBox19"), NotSelected);
}

// Picking a size refills the second list. On page 18 it holds sizes only; on page 22 the
// no-selection header comes first.
TEST(PatternOptions, RefilledSecondListWithOrWithoutHeaderItem)
{
    PageDriver equal(18);
    equal.pick("ComboBox19", 0);
    EXPECT_EQ(equal.combo("ComboBox18")->items(), QStringList({"3", "4"}));
    PageDriver unequal(22);
    unequal.pick("ComboBox26", 2);
    EXPECT_EQ(unequal.combo("ComboBox27")->items(), QStringList({NoSelection, "3", "4"}));
}

TEST(PatternOptions, SecondListRefilledOnClickOrOnChange)
{
    // The unequal angles refill on a pick only; typing a size leaves the thicknesses alone.
    PageDriver unequal(22);
    unequal.pick("ComboBox26", 2);
    unequal.type("ComboBox26", "40/25");
    EXPECT_EQ(unequal.combo("ComboBox27")->items(), QStringList({NoSelection, "3", "4"}));
    // The bent angles' size change runs on typing too.
    PageDriver bent(23);
    bent.pick("ComboBox28", 6);
    bent.pick("ComboBox29", 3);
    // Typing into the bent angles' size list runs the size change, which sends the thickness list
    // to its header item 0.
    bent.type("ComboBox28", "5");
    EXPECT_EQ(bent.combo("ComboBox29")->itemIndex(), 0);
    EXPECT_EQ(bent.text("ComboBox29"), NoSelection);
}

TEST(PatternOptions, TabOrderOfThePage)
{
    PageDriver p(18);
    // The last radio button of the mode group passes focus to the thickness list ComboBox18, which
    // comes before the size list.
    EXPECT_EQ(p.find("RadioGroup18")->findChildren<QRadioButton *>().last()->nextInFocusChain(), p.find("ComboBox18"));
    QWidget *afterThickness = p.find("ComboBox18")->nextInFocusChain();
    // A combo box's own child widgets follow it in the focus chain, so the walk skips them to
    // reach the next control.
    while (afterThickness->parentWidget() == p.find("ComboBox18"))
        afterThickness = afterThickness->nextInFocusChain();
    EXPECT_EQ(afterThickness, p.find("ComboBox19"));
}

} // namespace
