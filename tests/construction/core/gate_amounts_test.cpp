/*
 * Checks that gateAmounts turns an area text into seven material amounts by the norms of the
 * chosen kind. It also checks that an area which does not convert raises the conversion error.
 */
#include "raised.h"
#include "support/printing.h"

#include <construction/gates.h>

#include <gtest/gtest.h>

using construction::gateAmounts;

namespace {

// Logs, bars, boards 19-22, boards 25-32, bolts and forgings, resin, nails.
TEST(GateAmounts, TheSevenMaterialsByTheKindsNorms)
{
    struct Case {
        const char *name;
        QString area;
        int kind;
        QStringList amounts;
    };
    // The bolts come to 72 x 2000 = 144000, which passes five significant digits and turns
    // scientific with a four-digit exponent. An area of 1e400 still gives amounts, beyond the
    // double range.
    const Case cases[] = {
        {"blind gates with posts", "1", 0, {"2", "2,5", "2,1", "0", "35", "26,6", "3,6"}},
        {"lattice gates 1,2 m with posts", "1", 1, {"3,5", "3,56", "0", "1,97", "72", "26,6", "4,8"}},
        {"the same on set posts", "1", 5, {"0", "3,6", "0", "1,97", "72", "0", "4,8"}},
        {"five significant digits", "2000", 1, {"7000", "7120", "0", "3940", "1,44E0005", "53200", "9600"}},
        {"half an area", "0,5", 3, {"1,875", "1,9", "0", "0,315", "22", "13,3", "1,55"}},
        {"an area beyond double",
         "1e400",
         0,
         {"2E0400", "2,5E0400", "2,1E0400", "0", "3,5E0401", "2,66E0401", "3,6E0400"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(gateAmounts(c.area, c.kind), c.amounts) << c.name;
}

TEST(GateAmounts, AnAreaThatIsNoNumberFails)
{
    EXPECT_EQ(raised([] { gateAmounts("", 0); }), notANumber(""));
    // The separator is a comma here, so a point makes the text fail.
    EXPECT_EQ(raised([] { gateAmounts("1.5", 0); }), notANumber("1.5"));
}

} // namespace
