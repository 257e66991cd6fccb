/*
 * Tests for rebar page 11, driven through a PageDriver like a user would. They check the initial
 * captions and the 21-item diameter list, the factor rows in both modes, products of other inputs,
 * the mode change, missing diameters, and inputs that are not numbers or overflow. Tests that
 * drive the page build a fresh PageDriver, so no selection carries over between them.
 */
#include "page_checks.h"

// The rebar page abcPage11: one list of nominal diameters; the clear comes before the captions.
// Its clear, its no-choice text and its conversion error are checked with every page's.

using namespace expected;

namespace {

// Every test that uses the shared helpers looks up page 11's control names through this.
const PageControls &rebar() { return controlsOf(11); }

TEST(RebarPage, StartsAsDesigned)
{
    PageDriver p(11);
    auto *mode = p.find<platform::RadioGroup>("RadioGroup11");
    EXPECT_EQ(mode->title(), CalculateMisspelt);
    EXPECT_EQ(mode->button(0)->text(), MassByLength);
    EXPECT_EQ(mode->button(1)->text(), LengthByMass);
    EXPECT_EQ(p.text("Label52"), "Номинальный диаметр в мм.:");
    EXPECT_EQ(p.text("ComboBox11"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox11")->count(), 21);
    EXPECT_EQ(p.combo("ComboBox11")->itemText(0), NotSelected);
    EXPECT_EQ(p.text("Label55"), LengthCaption);
    EXPECT_EQ(p.text("Label56"), MetresUnit);
    EXPECT_EQ(p.text("Label53"), MassCaption);
    EXPECT_EQ(p.text("Label54"), KilogramsPluralUnit);
    EXPECT_EQ(p.text("Edit20"), "1");
    EXPECT_FALSE(p.find<QLineEdit>("Edit19")->isReadOnly());
    EXPECT_EQ(p.find(("Edit19"))->parentWidget(), p.find("GroupBox10"));
    EXPECT_EQ(p.find<QPushButton>("Button21")->text(), CalcButton);
    EXPECT_EQ(p.find<QPushButton>("Button22")->text(), ClearButton);
    // The long size caption leaves room for the input.
    EXPECT_LT(p.find("Label52")->geometry().right(), p.find("Label55")->x());
}

TEST(RebarPage, FactorRows)
{
    // The reverse factor is one over the mass, rounded: 1 / 0,222 = 4,5045 and 1 / 2 = 0,5.
    const FactorRow rows[] = {
        {11, 1, "6", "0,222", "4,5045"},
        {11, 7, "18", "2", "0,5"},
        {11, 19, "70", "30,21", "0,0331"},
        {11, 20, "80", "39,46", "0,02534"},
    };
    for (const FactorRow &row : rows)
        expectFactorRow(row);
}

TEST(RebarPage, ProductsOfOtherInputs)
{
    PageDriver p(11);
    // Results scale the row's factor by the input: 2 × 3 = 6, 39,46 × 2,5 = 98,65 and 4,5045 × 10
    // = 45,045.
    EXPECT_EQ(resultFor(p, rebar(), 0, 7, "3"), "6");
    EXPECT_EQ(resultFor(p, rebar(), 0, 20, "2,5"), "98,65");
    EXPECT_EQ(resultFor(p, rebar(), 1, 1, "10"), "45,045");
}

TEST(RebarPage, ModeChangeClearsBeforeItsCaptions)
{
    PageDriver p(11);
    resultFor(p, rebar(), 0, 5, "3");
    expectModeChangeSwapsTheCaptions(p, rebar(), {"Label55", "Label56", "Label53", "Label54"}, LengthCaption,
                                     MetresUnit, Cleared::BeforeTheCaptions);
    EXPECT_EQ(p.text("ComboBox11"), NotSelected);
    // The diameter chosen before stays selected.
    p.click("Button21");
    // The result 1,21 comes from list position 5, chosen before the mode change, even though the
    // list text shows the header.
    EXPECT_EQ(p.text("Edit19"), "1,21");
}

TEST(RebarPage, NoValidDiameterGivesTheNoChoiceText)
{
    PageDriver p(11);
    // A typed "12" matches a diameter's text but selects no item; NoSelection is this page's
    // no-choice text.
    expectNoSizeGivesTheNoChoiceText(p, rebar(), NoSelection, "12");
}

TEST(RebarPage, ProductBeyondTheRangeShowsTheErrorBox)
{
    PageDriver p(11);
    // 1e4932 × 39,46 is beyond the largest floating value, so it overflows while 39,46 stays.
    expectBadInputsKeepTheResult(p, rebar(), {.mode = 0, .size = 20}, "39,46", "1e4932");
}

} // namespace
