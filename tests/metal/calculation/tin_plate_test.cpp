/*
 * Checks tinPlateArea, which turns a chosen row and a sheet count text into an area text, on valid
 * rows, rows that give no choice and an unreadable count.
 */
#include "metal/texts.h"

#include <metal/calculation/tin_plate.h>

#include <gtest/gtest.h>

// The tin plate page's area of sheets, without the page.

namespace {

using namespace expected;

TEST(TinPlateArea, OfACountOfSheets)
{
    const metal::Calculation page = metal::tinPlateCalculation();
    EXPECT_EQ(metal::tinPlateArea(page, 1, "1"), "0,4567");
    // Row 21 with 3 sheets gives 2,1951, which is 0,7317 per sheet.
    EXPECT_EQ(metal::tinPlateArea(page, 21, "3"), "2,1951");
    // Row 0 gives the no-choice text even with an unreadable count, so the row is judged before
    // the count is read.
    EXPECT_EQ(metal::tinPlateArea(page, 0, "abc"), NoSelection);
    EXPECT_EQ(metal::tinPlateArea(page, 22, "1"), NoSelection);
    EXPECT_EQ(metal::tinPlateArea(page, -1, "1"), NoSelection);
    EXPECT_THROW(metal::tinPlateArea(page, 1, "x"), std::exception);
}

} // namespace
