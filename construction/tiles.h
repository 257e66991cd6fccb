#pragma once

#include <QString>

#include <array>

// Paving tiles: how many tiles of a type an area takes.
namespace construction {

struct TileType {
    const char16_t *item; // the item of the page's choice
    long double perSquareMetre;
    const char16_t *choice; // the type's name in the line of a choice
};

inline constexpr std::array<TileType, 10> TileTypes = {{
    {u"квадрат", 16.0L, u"квадрат"},
    {u"шестигранник", 24.0L, u"шестигранник"},
    {u"облицовочная плитка- дикий камень", 11.0L, u"облицовочный камень - дикий камень"},
    {u"облицовочная плитка - сланец", 10.0L, u"облицовочный камень - сланец"},
    {u"брусчатка", 40.0L, u"брусчатка"},
    {u"соты", 24.0L, u"соты"},
    {u"фиалка", 20.0L, u"фиалка"},
    {u"крест", 6.0L, u"крест"},
    {u"солнечный", 9.0L, u"солнечный"},
    {u"треугольник", 9.0L, u"треугольник"},
}};

// The count of tiles of a type on the typed area (the length converted first), with the area, as
// the page shows and logs it. The count keeps its fraction.
QString tilesResult(const QString &length, const QString &width, int type);

} // namespace construction
