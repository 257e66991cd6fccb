/*
 * Checks metal::patternResult against the page calculations without building any page. Each case
 * names a calculation maker, a Choice of positions, the input text and the expected result text,
 * which uses a decimal comma. Where the choice selects no factor, the cases expect a no-choice
 * text from expected instead of a number. Further tests check the errors for input that cannot be
 * read or that overflows. Others check the size, second-size and grade lists that the calculations
 * offer.
 */
#include "metal/texts.h"

#include <metal/calculation/angles.h>
#include <metal/calculation/balls.h>
#include <metal/calculation/beams.h>
#include <metal/calculation/nonferrous.h>
#include <metal/calculation/steel_tape.h>
#include <platform/errors.h>

#include <cctype>
#include <gtest/gtest.h>

// The pattern's calculation on the pages' calculations alone, without a page: which factor the
// positions select, which rule, which precision.

namespace {

using namespace expected;

struct ResultCase {
    const char *name;
    // A fresh Calculation is made from this function in each test run.
    metal::Calculation (*page)();
    metal::Choice choice;
    QString input;
    QString result;
};

// gtest prints the case's name in failure messages instead of its raw bytes.
void PrintTo(const ResultCase &c, std::ostream *out) { *out << c.name; }

// The cases with a header item, a typed size (-1) or a size past the list all expect the no-choice
// text, even with unreadable input such as "abc". So the choice is settled before the input is
// read. By length, 2,5 m of the 20С beam gives 69,75, a factor of 27,9 per metre.
const ResultCase resultCases[] = {
    {"special beam 14С by length", metal::specialBeamCalculation, {.mode = 0, .size = 1}, "1", "16,9"},
    {"special beam 20С, 2,5 m", metal::specialBeamCalculation, {.mode = 0, .size = 2}, "2,5", "69,75"},
    {"special beam 14С by mass", metal::specialBeamCalculation, {.mode = 1, .size = 1}, "3", "0,17751"},
    {"special beam 45М, 1e20 m", metal::specialBeamCalculation, {.mode = 0, .size = 12}, "1e20", "7,76E21"},
    {"special beam header", metal::specialBeamCalculation, {.mode = 0, .size = 0}, "abc", NoSelection},
    {"special beam typed size", metal::specialBeamCalculation, {.mode = 1, .size = -1}, "abc", NoSelection},
    {"special beam past the list", metal::specialBeamCalculation, {.mode = 0, .size = 13}, "1", NoSelection},
    {"columns series 42КС by mass", metal::seriesBeamCalculation, {.mode = 1, .kind = 4, .size = 17}, "1", "0,04202"},
    {"balls 15 by mass, 4 digits", metal::ballsCalculation, {.mode = 1, .size = 1}, "1", "71,43"},
    {"earlier balls 15 by mass, unrounded", metal::earlierBallsCalculation, {.mode = 1, .size = 1}, "1", "71,42857"},
    {"equal angle 20 x 4", metal::equalAngleCalculation, {.mode = 0, .size = 0, .subSize = 1}, "2", "2,3"},
    {"equal angle without thickness",
     metal::equalAngleCalculation,
     {.mode = 0, .size = 0, .subSize = -1},
     "x",
     NoSelection},
    {"unequal angle header thickness",
     metal::unequalAngleCalculation,
     {.mode = 0, .size = 2, .subSize = 0},
     "x",
     NotSelected},
    {"earlier equal angle 20 x 4",
     metal::earlierEqualAngleCalculation,
     {.mode = 0, .size = 1, .subSize = 2},
     "2",
     "2,3"},
    // The earlier table has no reverse factors: the length by mass reads no input.
    {"earlier equal angle by mass",
     metal::earlierEqualAngleCalculation,
     {.mode = 1, .size = 1, .subSize = 2},
     "x",
     NoSelection},
    {"earlier equal angle 110 x 7",
     metal::earlierEqualAngleCalculation,
     {.mode = 0, .size = 18, .subSize = 1},
     "x",
     NoSelection},
};

struct PatternResult : testing::TestWithParam<ResultCase> {};

TEST_P(PatternResult, IsTheChosenFactorsRuleOrTheNoChoiceText)
{
    const ResultCase &c = GetParam();
    EXPECT_EQ(metal::patternResult(c.page(), c.choice, c.input), c.result);
}

INSTANTIATE_TEST_SUITE_P(Pages, PatternResult, testing::ValuesIn(resultCases),
                         [](const testing::TestParamInfo<ResultCase> &info) {
                             // Every character that is not ASCII-alphanumeric becomes "_", and the
                             // index keeps the names unique. For example, case 10 becomes
                             // "equal_angle_20_x_4_10".
                             std::string name = info.param.name;
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

TEST(PatternResult, BadInputAndOverflowRaiseTheirErrors)
{
    const metal::Calculation balls = metal::ballsCalculation();
    // Returns the platform::Error's message, or an empty string when nothing is thrown. Any other
    // exception type passes through.
    auto messageOf = [&](const QString &input) {
        try {
            metal::patternResult(balls, {.mode = 1, .size = 1}, input);
        } catch (const platform::Error &error) {
            return error.message();
        }
        return QString();
    };
    // A decimal point is not accepted, only the comma.
    EXPECT_EQ(messageOf("2.5"), "'2.5' is not a valid floating point value");
    // Within the extended range, beyond the double one that the balls page keeps its result in.
    EXPECT_EQ(messageOf("1e4930"), "Floating point overflow");
}

TEST(SizeLists, HeaderItemsAndTheSecondListOfASize)
{
    const metal::Calculation unequal = metal::unequalAngleCalculation();
    // A size with a second list starts it with a no-choice item, while the header size 0 has no
    // list at all.
    EXPECT_EQ(metal::subSizeItems(unequal, 0, 2), QStringList({"Нет выбора", "3", "4"}));
    EXPECT_EQ(metal::subSizeItems(unequal, 0, 0), QStringList());
    const metal::Calculation equal = metal::equalAngleCalculation();
    EXPECT_EQ(metal::sizeItems(equal, 0).first(), "20");
    EXPECT_EQ(metal::subSizeItems(equal, 0, 0), QStringList({"3", "4"}));
    const metal::Calculation series = metal::seriesBeamCalculation();
    EXPECT_EQ(metal::sizeItems(series, 2), QStringList({"Не выбрано", "20Д1А", "20Д2А", "25Д2А", "25Д3А"}));
}

TEST(SizeLists, AFormulasSizesAloneAndItsGrades)
{
    const metal::Calculation square = metal::brassSquareCalculation();
    const QStringList sides = metal::sizeItems(square, 0);
    // The brass square's 38 sides run from 5,0 to 50,0, and there are 11 grades.
    EXPECT_EQ(sides.size(), 38);
    EXPECT_EQ(sides.first(), "5,0");
    EXPECT_EQ(sides.last(), "50,0");
    EXPECT_EQ(metal::gradeItems(square).size(), 11);
    EXPECT_EQ(metal::gradeItems(square).first(), "Л 63");
    EXPECT_EQ(metal::gradeItems(metal::specialBeamCalculation()), QStringList());
}

TEST(SizeLists, TheEarlierTapesWidthsEndInATab)
{
    const QStringList widths = metal::sizeItems(metal::earlierSteelTapeCalculation(), 0);
    EXPECT_EQ(widths.first(), NotSelected);
    // The earlier tape's width items keep a trailing tab, and the current tape's do not.
    EXPECT_EQ(widths[1], "20\t");
    EXPECT_EQ(metal::sizeItems(metal::steelTapeCalculation(), 0)[1], "20");
}

} // namespace
