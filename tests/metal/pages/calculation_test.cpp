/*
 * Tests metal::patternResult on page descriptions built with stalmera3's unit words, without any
 * widgets. Each ResultCase gives a builder, a Choice and an input text, and expects either the
 * formatted result or the no-choice text. Further tests check the platform::Error messages that a
 * bad or overflowing input throws, and the items that sizeItems and subSizeItems return.
 */
#include <metal/editions/stalmera3.h>
#include <metal/pages/angles.h>
#include <metal/pages/balls.h>
#include <metal/pages/beams.h>
#include <metal/pattern/calculation.h>
#include <platform/errors.h>

#include <cctype>
#include <gtest/gtest.h>

// The pattern's calculation on the pages' descriptions alone, without building a page: which
// factor the positions select, which rule, which precision.

namespace {

const metal::UnitWords &units() { return metal::stalmera3().units; }

struct ResultCase {
    const char *name;
    // A builder called with the edition's units for each check, so every case builds its own
    // description.
    metal::PageBuilder page;
    metal::Choice choice;
    QString input;
    QString result;
};

void PrintTo(const ResultCase &c, std::ostream *out) { *out << c.name; }

// 14С weighs 16,9 kg per metre, so 3 kg is 3 / 16,9 = 0,17751 m. 20С is 69,75 / 2,5 = 27,9 per
// metre. The header, a typed size and index 13 past the list all give the no-choice text without
// parsing "abc". The unequal-angle thickness header gives its own header text.
const ResultCase resultCases[] = {
    {"special beam 14С by length", metal::specialBeamPage, {.mode = 0, .size = 1}, "1", "16,9"},
    {"special beam 20С, 2,5 m", metal::specialBeamPage, {.mode = 0, .size = 2}, "2,5", "69,75"},
    {"special beam 14С by mass", metal::specialBeamPage, {.mode = 1, .size = 1}, "3", "0,17751"},
    {"special beam 45М, 1e20 m", metal::specialBeamPage, {.mode = 0, .size = 12}, "1e20", "7,76E21"},
    {"special beam header", metal::specialBeamPage, {.mode = 0, .size = 0}, "abc", "Нет выбора"},
    {"special beam typed size", metal::specialBeamPage, {.mode = 1, .size = -1}, "abc", "Нет выбора"},
    {"special beam past the list", metal::specialBeamPage, {.mode = 0, .size = 13}, "1", "Нет выбора"},
    {"columns series 42КС by mass", metal::seriesBeamPage, {.mode = 1, .kind = 4, .size = 17}, "1", "0,04202"},
    {"balls 15 by mass, 4 digits", metal::ballsPage, {.mode = 1, .size = 1}, "1", "71,43"},
    {"equal angle 20 x 4", metal::equalAnglePage, {.mode = 0, .size = 0, .subSize = 1}, "2", "2,3"},
    {"equal angle without thickness", metal::equalAnglePage, {.mode = 0, .size = 0, .subSize = -1}, "x", "Нет выбора"},
    {"unequal angle header thickness",
     metal::unequalAnglePage,
     {.mode = 0, .size = 2, .subSize = 0},
     "x",
     "Не выбрано"},
};

struct PatternResult : testing::TestWithParam<ResultCase> {};

TEST_P(PatternResult, IsTheChosenFactorsRuleOrTheNoChoiceText)
{
    const ResultCase &c = GetParam();
    EXPECT_EQ(metal::patternResult(c.page(units()), c.choice, c.input), c.result);
}

INSTANTIATE_TEST_SUITE_P(Pages, PatternResult, testing::ValuesIn(resultCases),
                         [](const testing::TestParamInfo<ResultCase> &info) {
                             std::string name = info.param.name;
                             // Cyrillic UTF-8 bytes and punctuation are not alphanumeric in the
                             // default C locale, so they become '_' and gtest accepts the name.
                             // The cast keeps isalnum clear of negative char values.
                             for (char &c : name)
                                 c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name + "_" + std::to_string(info.index);
                         });

TEST(PatternResult, BadInputAndOverflowRaiseTheirErrors)
{
    const metal::PageDescription balls = metal::ballsPage(units());
    // Returns the thrown error's message, or an empty string if the calculation throws nothing.
    auto messageOf = [&](const QString &input) {
        try {
            metal::patternResult(balls, {.mode = 1, .size = 1}, input);
        } catch (const platform::Error &error) {
            return error.message();
        }
        return QString();
    };
    // Only the comma is accepted as the decimal separator.
    EXPECT_EQ(messageOf("2.5"), "'2.5' is not a valid floating point value");
    // Within the extended range, beyond the double one that the balls page keeps its result in.
    EXPECT_EQ(messageOf("1e4930"), "Floating point overflow");
}

TEST(SizeLists, HeaderItemsAndTheSecondListOfASize)
{
    const metal::PageDescription unequal = metal::unequalAnglePage(units());
    // Unequal width 2 has a header and thicknesses 3 and 4, while width 0 has no second list at
    // all. The equal-angle lists carry no header item. Series 2's list starts with one.
    EXPECT_EQ(metal::subSizeItems(unequal, 0, 2), QStringList({"Нет выбора", "3", "4"}));
    EXPECT_EQ(metal::subSizeItems(unequal, 0, 0), QStringList());
    const metal::PageDescription equal = metal::equalAnglePage(units());
    EXPECT_EQ(metal::sizeItems(equal, 0).first(), "20");
    EXPECT_EQ(metal::subSizeItems(equal, 0, 0), QStringList({"3", "4"}));
    const metal::PageDescription series = metal::seriesBeamPage(units());
    EXPECT_EQ(metal::sizeItems(series, 2), QStringList({"Не выбрано", "20Д1А", "20Д2А", "25Д2А", "25Д3А"}));
}

} // namespace
