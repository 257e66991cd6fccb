/*
 * Checks the amount text that underlayerAmount gives for each material of an underlayer kind: the
 * volume times the material's norm, paired with the row it is shown in. Each kind lists its
 * materials in its own order, and a row such as 1 recurs across kinds.
 */
#include "raised.h"
#include "support/printing.h"

#include <construction/underlayers.h>

#include <QList>
#include <QPair>
#include <gtest/gtest.h>

using namespace construction;

namespace {

using RowAmount = QPair<int, QString>;

// The amounts of every material of a kind, in its order, with their rows.
QList<RowAmount> amounts(long double volume, int kind)
{
    // Keeping row and amount together means a wrong order or row fails just as a wrong amount
    // does.
    QList<RowAmount> shown;
    const UnderlayerKind &k = underlayerKinds()[kind];
    for (const UnderlayerMaterial &material : k.materials)
        shown << RowAmount{material.row, underlayerAmount(volume, k, material)};
    return shown;
}

TEST(UnderlayerAmounts, TheMaterialsOfTheKindInItsOrder)
{
    struct Case {
        const char *name;
        long double volume;
        int kind;
        QList<RowAmount> amounts;
    };
    // For kind 4 at 2,5, the amounts are 0,43 x 2,5 = 1,075, 0,98 x 2,5 = 2,45 and 78,5 x 2,5 =
    // 196,25, shown at four digits as 196,3.
    const Case cases[] = {
        {"sand", 1.0L, 0, {{1, "1,11"}}},
        {"crushed stone", 1.0L, 2, {{3, "0,97"}, {4, "0,09"}, {5, "0,16"}}},
        {"a dropped 5 raises the last digit", 2.5L, 4, {{6, "1,075"}, {1, "2,45"}, {7, "196,3"}}},
        {"four significant digits", 1000.0L, 4, {{6, "430"}, {1, "980"}, {7, "7,85E004"}}},
        {"boulders", 1.0L, 7, {{12, "0,74"}, {3, "0,17"}, {1, "0,095"}}},
        {"concrete, five digits", 1.0L, 8, {{9, "1,02"}}},
        {"acid-proof, five digits", 1.0L, 9, {{10, "1,02"}, {11, "26"}}},
        {"acid-proof, four exponent digits", 1e5L, 9, {{10, "1,02E0005"}, {11, "2,6E0006"}}},
        {"a negative volume", -2.0L, 5, {{6, "-0,66"}, {1, "-1,52"}, {3, "-0,8"}}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(amounts(c.volume, c.kind), c.amounts) << c.name;
}

// The amounts are kept in extended precision: only a product beyond that range fails, and the
// materials before it have their amounts.
TEST(UnderlayerAmounts, AProductBeyondTheExtendedRangeFailsAlone)
{
    const UnderlayerKind &oily = underlayerKinds()[4];
    EXPECT_EQ(underlayerAmount(1e4931L, oily, oily.materials[0]), "4,3E4930");
    EXPECT_EQ(underlayerAmount(1e4931L, oily, oily.materials[1]), "9,8E4930");
    // 78,5 x 1e4931 passes the extended maximum, while the norms 0,43 and 0,98 keep their products
    // inside it.
    EXPECT_EQ(raised([&] { underlayerAmount(1e4931L, oily, oily.materials[2]); }), "Floating point overflow");
}

} // namespace
