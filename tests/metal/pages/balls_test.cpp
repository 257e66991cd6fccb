/*
 * A BallsPage fixture gives each test a fresh PageDriver for page 6 and a calculate shortcut that
 * picks a diameter and types the input. The tests check the starting captions and list, the
 * caption swap when the mode changes, and how results are rounded and formatted.
 */
#include "page_checks.h"

// The balls page abcPage6: a count page whose results have four significant digits.

using namespace expected;

namespace {

struct BallsPage : testing::Test {
    // Built anew for each test, so picks and typed values never carry over between tests.
    PageDriver p{6};

    // Passes no second size to the global ::calculate; the qualification reaches that function
    // past this member of the same name.
    QString calculate(int diameter, const QString &input) const
    {
        return ::calculate(p, controlsOf(6), diameter, input);
    }
};

TEST_F(BallsPage, StartsAsACountPage)
{
    auto *mode = p.find<platform::RadioGroup>("RadioGroup7");
    EXPECT_EQ(mode->title(), Calculate);
    EXPECT_EQ(mode->button(0)->text(), MassByCount);
    EXPECT_EQ(mode->button(1)->text(), CountByMass);
    EXPECT_EQ(p.text("Label27"), BallDiameterCaption);
    EXPECT_EQ(p.text("Label28"), CountCaption);
    EXPECT_EQ(p.text("Label29"), PiecesUnit);
    EXPECT_EQ(p.text("Label30"), MassCaption);
    EXPECT_EQ(p.text("Label31"), KilogramsUnit);
    EXPECT_EQ(p.text("ComboBox6"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox6")->count(), 14);
    EXPECT_EQ(p.combo("ComboBox6")->itemText(4), "31,5");
    // The long size caption leaves room for the input.
    EXPECT_LT(p.find("Label27")->geometry().right(), p.find("Label28")->x());
    EXPECT_LT(p.find("Label27")->geometry().right(), p.find("Edit11")->x());
}

TEST_F(BallsPage, ModeChangeWritesTheCountCaptions)
{
    // Mode 1 swaps the captions: the input becomes a mass in kilograms and the result a count of
    // pieces.
    p.choose("RadioGroup7", 1);
    EXPECT_EQ(p.text("Label28"), MassCaption);
    EXPECT_EQ(p.text("Label29"), KilogramsUnit);
    EXPECT_EQ(p.text("Label30"), CountCaption);
    EXPECT_EQ(p.text("Label31"), PiecesUnit);
}

TEST_F(BallsPage, ResultsHaveFourSignificantDigits)
{
    // With four significant digits, 1000 balls give 8030 and 10000 give 8,03E4, with trailing
    // zeros dropped. Negative and fractional inputs scale the same way: -2,5 gives -0,035 and 0,5
    // gives 0,007.
    EXPECT_EQ(calculate(1, "1"), "0,014");
    EXPECT_EQ(calculate(13, "1000"), "8030");
    EXPECT_EQ(calculate(13, "10000"), "8,03E4");
    EXPECT_EQ(calculate(1, "-2,5"), "-0,035");
    EXPECT_EQ(calculate(1, "0,5"), "0,007");
    p.choose("RadioGroup7", 1);
    // In count mode, 1 kg of diameter 1 gives 71,43 pieces, which is 1 / 0,014 rounded to four
    // significant digits.
    EXPECT_EQ(calculate(1, "1"), "71,43");
    EXPECT_EQ(calculate(4, "1"), "7,813");
    EXPECT_EQ(calculate(8, "1"), "0,625");
    EXPECT_EQ(calculate(13, "1"), "0,1245");
}

} // namespace
