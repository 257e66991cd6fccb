#include "raised.h"
#include "support/printing.h"

#include <construction/foundations.h>

#include <gtest/gtest.h>

using construction::foundationVolume;

namespace {

TEST(FoundationVolume, IsTheProductOfTheThreeSizes)
{
    struct Case {
        QString length, width, height, volume;
    };
    const Case cases[] = {
        {"2", "3", "0,5", "3"},         {"12", "10", "10", "1200"},
        {"12", "10", "100", "1,2E004"}, // more integer digits than the four significant ones
        {"-1", "2", "3", "-6"},         {"0,1", "0,1", "0,1", "0,001"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(foundationVolume(c.length, c.width, c.height), c.volume) << c.length.toStdString();
}

// Length, then width, then height; their base area is kept in double precision before the height is read.
TEST(FoundationVolume, TheSizesAreConvertedInTheirOrder)
{
    EXPECT_EQ(raised([] { foundationVolume("", "b", "c"); }), notANumber(""));
    EXPECT_EQ(raised([] { foundationVolume("1", "b", "c"); }), notANumber("b"));
    EXPECT_EQ(raised([] { foundationVolume("1", "1", "c"); }), notANumber("c"));
    EXPECT_EQ(raised([] { foundationVolume("1e200", "1e200", "c"); }), "Floating point overflow");
}

} // namespace
