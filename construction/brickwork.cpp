/*
 * Turns a wall's norms and the typed texts into the texts the brickwork page shows.
 */
#include "brickwork.h"

#include "work_numbers.h"

#include <platform/numbers.h>

#include <QLocale>

namespace construction {

// The wall is used unchecked as an index of BrickworkWalls, so it must be 0 to 3.
QString brickworkThicknessText(int wall)
{
    // The table writes thicknesses with a point, which is swapped for the locale's separator:
    // under a comma locale "0.24" reads "0,24".
    return QString::fromLatin1(BrickworkWalls[wall].thickness).replace(u'.', QLocale().decimalPoint());
}

QStringList brickworkAmounts(const BrickworkInput &input, int wall)
{
    using namespace platform;
    const double area = typedProduct(input.length, input.height);
    const double windows = typedProduct(input.windowLength, input.windowHeight);
    const double doors = typedProduct(input.doorLength, input.doorHeight);
    const double net = fp::toDouble(fp::sub(fp::sub(area, windows), doors));
    const double volume = fp::toDouble(fp::mul(parseInput(input.thickness), net));

    const BrickworkNorms &norms = BrickworkWalls[wall];
    // Each material is the volume times its norm: 7.2 m3 on wall 0 takes 7.2 × 400 = 2880 bricks.
    return {formatGeneral(volume, 4, 3), formatGeneral(fp::mul(volume, norms.bricks), 10, 1),
            formatGeneral(fp::mul(volume, norms.mortar), 4, 3), formatGeneral(fp::mul(volume, norms.plugs), 4, 3)};
}

} // namespace construction
