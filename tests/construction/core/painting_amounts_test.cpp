#include "raised.h"
#include "support/printing.h"

#include <construction/painting.h>

#include <gtest/gtest.h>

using namespace construction;

namespace {

// Priming oil, ground paints, paint composition, red lead, drying oil, rags.
TEST(PaintingAmounts, TheAreaAndTheSixMaterialsByTheCoatsNorms)
{
    struct Case {
        QString sideA, sideB;
        int coat;
        QString area;
        QStringList amounts;
    };
    const Case cases[] = {
        {"2", "3", 0, "6", {"16,8", "3,36", "112,2", "16,2", "96", "0,6"}},
        {"2", "3", 1, "6", {"17,4", "3,48", "150,6", "34,8", "115,8", "0,6"}},
        {"10", "100", 0, "1000", {"2800", "560", "1,87E004", "2700", "1,6E004", "100"}},
        {"0", "0", 0, "0", {"0", "0", "0", "0", "0", "0"}},
        {"-1", "0,5", 1, "-0,5", {"-1,45", "-0,29", "-12,55", "-2,9", "-9,65", "-0,05"}},
    };
    for (const Case &c : cases) {
        const double area = paintingArea(c.sideA, c.sideB);
        EXPECT_EQ(paintingText(area), c.area) << c.sideA.toStdString() << " x " << c.sideB.toStdString();
        EXPECT_EQ(paintingAmounts(area, c.coat), c.amounts) << c.sideA.toStdString() << " x " << c.sideB.toStdString();
    }
}

TEST(PaintingAmounts, TheFirstSideIsConvertedFirst)
{
    EXPECT_EQ(raised([] { paintingArea("a", "b"); }), notANumber("a"));
    EXPECT_EQ(raised([] { paintingArea("1", ""); }), notANumber(""));
}

// The area and every amount are kept in double precision: an area at the top of that range has
// no amounts, and a larger one no area.
TEST(PaintingAmounts, AreaAndAmountsBeyondTheDoubleRangeOverflow)
{
    const double area = paintingArea("1e154", "1e154");
    EXPECT_EQ(paintingText(area), "1E308");
    EXPECT_EQ(raised([&] { paintingAmounts(area, 0); }), "Floating point overflow");
    EXPECT_EQ(raised([] { paintingArea("1e155", "1e155"); }), "Floating point overflow");
}

} // namespace
