#include "raised.h"
#include "support/printing.h"

#include <construction/brickwork.h>

#include <gtest/gtest.h>

using construction::brickworkAmounts;
using construction::BrickworkInput;

namespace {

// Length and height of the wall, of the windows and of the doors, with the thickness of the wall chosen.
BrickworkInput input(const QString &length, const QString &height, int wall, const QStringList &openings = {})
{
    const QStringList sizes = openings.isEmpty() ? QStringList{"0", "0", "0", "0"} : openings;
    return {length, height, sizes[0], sizes[1], sizes[2], sizes[3], construction::brickworkThicknessText(wall)};
}

TEST(BrickworkAmounts, TheThicknessesAreWrittenWithTheUsersDecimalSeparator)
{
    QStringList texts;
    for (int wall = 0; wall < int(construction::BrickworkWalls.size()); ++wall)
        texts << construction::brickworkThicknessText(wall);
    EXPECT_EQ(texts, QStringList({"0,24", "0,36", "0,48", "0,6"}));
}

// Volume, bricks, mortar and wooden plugs.
TEST(BrickworkAmounts, TheVolumeAndTheMaterialsByTheWallsNorms)
{
    struct Case {
        const char *name;
        BrickworkInput input;
        int wall;
        QStringList amounts;
    };
    const Case cases[] = {
        {"one brick", input("10", "3", 0), 0, {"7,2", "2880", "1,598", "0,0072"}},
        {"two and a half bricks", input("10", "3", 3), 3, {"18", "7056", "4,428", "0,018"}},
        {"a brick count keeps its fraction", input("1", "1", 1), 1, {"0,36", "142,2", "0,0846", "0,00036"}},
        {"the openings are taken off", input("10", "3", 0, {"2", "1,5", "1", "2"}), 0, {"6", "2400", "1,332", "0,006"}},
        {"nothing stops a negative volume",
         input("1", "1", 0, {"2", "1,5", "1", "2"}),
         0,
         {"-0,96", "-384", "-0,2131", "-0,00096"}},
        {"all zeros", input("0", "0", 0), 0, {"0", "0", "0", "0"}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(brickworkAmounts(c.input, c.wall), c.amounts) << c.name;
}

// The volume is held in double precision: 0,6 x 1,6675 = 1,0005 falls just below the half there.
TEST(BrickworkAmounts, TheVolumeIsRoundedFromItsDoublePrecisionValue)
{
    EXPECT_EQ(brickworkAmounts(input("1,6675", "1", 3), 3).first(), "1");
}

// The first bad text in the order wall, windows, doors, thickness is the one reported; an area
// beyond the double range stops the calculation before the next texts are read.
TEST(BrickworkAmounts, TheTextsAreConvertedInTheirOrderAndTheAreasKeptInDoublePrecision)
{
    struct Case {
        const char *name;
        BrickworkInput input;
        QString error;
    };
    const Case cases[] = {
        {"length before height", {"a", "b", "c", "d", "e", "f", "g"}, notANumber("a")},
        {"height before the windows", {"1", "", "c", "d", "e", "f", "g"}, notANumber("")},
        {"window height before the doors", {"1", "1", "1", "d", "e", "f", "g"}, notANumber("d")},
        {"door height before the thickness", {"1", "1", "1", "1", "1", "f", "g"}, notANumber("f")},
        {"the thickness last", {"1", "1", "1", "1", "1", "1", "0.24"}, notANumber("0.24")},
        {"a wall area beyond double", {"1e200", "1e200", "c", "d", "e", "f", "g"}, "Floating point overflow"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(raised([&] { brickworkAmounts(c.input, 0); }), c.error) << c.name;
}

} // namespace
