#include "metal/texts.h"

#include <metal/calculation/nonferrous.h>
#include <platform/errors.h>
#include <platform/numbers.h>

#include <gtest/gtest.h>

// The non-ferrous formulas and their pages' calculations, without the pages.

namespace {

using namespace expected;

// The formulas without the pages: each reads its texts in its order, so the first text that is no
// number is the one the error names.
TEST(BarAndSheetFormulas, ReadTheirTextsInOrder)
{
    const struct {
        const char *name;
        metal::Formula formula;
        int mode;
        QString failing;
    } cases[] = {
        {"square by length", metal::squareBarFormula, 0, "size"},
        {"square by mass", metal::squareBarFormula, 1, "input"},
        {"round by length", metal::roundBarFormula, 0, "size"},
        {"round by mass", metal::roundBarFormula, 1, "input"},
        {"sheet by area", metal::sheetFormula, 0, "size"},
        {"sheet by mass", metal::sheetFormula, 1, "input"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.formula(c.mode, "size", "input", 8.9L);
            ADD_FAILURE() << "no error";
        } catch (const platform::Error &error) {
            EXPECT_EQ(error.message(), NotANumber.arg(c.failing).chopped(1));
        }
    }
    EXPECT_EQ(platform::formatGeneral(metal::roundBarFormula(0, "10,0", "1", 8.9L), 15), "0,69865");
    EXPECT_EQ(platform::formatGeneral(metal::sheetArea("2", "1,5"), 15), "3");
}

TEST(BarAndSheetFormulas, ResultIsTheNoChoiceTextWithoutAGrade)
{
    const metal::Calculation square = metal::brassSquareCalculation();
    EXPECT_EQ(metal::formulaResult(square, {.mode = 0, .grade = -1}, "x", "y"), NoSelection);
    EXPECT_EQ(metal::formulaResult(square, {.mode = 1, .grade = 11}, "x", "y"), NoSelection);
    EXPECT_EQ(metal::formulaResult(square, {.mode = 0, .grade = 10}, "10", "1"), "0,82");
    const metal::Calculation sheet = metal::copperSheetCalculation();
    EXPECT_EQ(metal::formulaResult(sheet, {.mode = 0}, "1,0", "1"), "8,9");
}

} // namespace
