#include "tiles.h"

#include <platform/numbers.h>

namespace construction {

namespace {

QString amountText(long double value) { return platform::formatGeneral(value, 4, 3); }

} // namespace

QString tilesResult(const QString &length, const QString &width, int type)
{
    using namespace platform;
    const long double metres = parseInput(length);
    const long double area = fp::mul(metres, parseInput(width));
    const long double tiles = fp::mul(area, TileTypes[type].perSquareMetre);
    return QStringLiteral("Итого плитки: ") + amountText(tiles) + u' ' + QStringLiteral("шт. на площади ")
           + amountText(area) + QStringLiteral(" кв. метров");
}

} // namespace construction
