/*
 * Checks that tilesResult multiplies length by width, then multiplies that area by the count per
 * square metre of the tile type, and writes both into one sentence. The length is converted before
 * the width.
 */
#include "raised.h"
#include "support/printing.h"

#include <construction/tiles.h>

#include <gtest/gtest.h>

using construction::tilesResult;

namespace {

TEST(TilesResult, TheCountOfTheTypeOnTheArea)
{
    struct Case {
        QString length, width;
        int type;
        QString result;
    };
    // Type 0 takes 16 per square metre. Type 2 gives 27,5 / 2,5 = 11, type 4 gives 4E004 / 1000 =
    // 40, and type 7 gives -3 / -0,5 = 6.
    const Case cases[] = {
        {"1", "1", 0, "Итого плитки: 16 шт. на площади 1 кв. метров"},
        {"2,5", "1", 2, "Итого плитки: 27,5 шт. на площади 2,5 кв. метров"}, // the count keeps its fraction
        {"100", "10", 4, "Итого плитки: 4E004 шт. на площади 1000 кв. метров"},
        {"-1", "0,5", 7, "Итого плитки: -3 шт. на площади -0,5 кв. метров"},
        {"1e300", "1e300", 0, "Итого плитки: 1,6E601 шт. на площади 1E600 кв. метров"}, // kept in extended precision
    };
    for (const Case &c : cases)
        EXPECT_EQ(tilesResult(c.length, c.width, c.type), c.result) << c.length.toStdString();
}

TEST(TilesResult, TheLengthIsConvertedFirst)
{
    EXPECT_EQ(raised([] { tilesResult("", "b", 0); }), notANumber(""));
    EXPECT_EQ(raised([] { tilesResult("1", "b", 0); }), notANumber("b"));
}

} // namespace
