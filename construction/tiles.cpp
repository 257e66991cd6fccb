/*
 * Computes the tile count for a typed length and width: area = length × width, then area × the
 * type's tiles per square metre, all in long double. Returns one sentence with both numbers
 * formatted.
 */
#include "tiles.h"

#include <platform/numbers.h>

using namespace Qt::Literals::StringLiterals;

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
    return u"Итого плитки: "_s + amountText(tiles) + u' ' + u"шт. на площади "_s + amountText(area) + u" кв. метров"_s;
}

} // namespace construction
