#pragma once

#include <QStringList>

#include <array>

// Solid clay-brick walls: the volume of the brickwork and the materials it takes.
namespace construction {

// Norms per cubic metre of brickwork.
struct BrickworkNorms {
    const char *thickness; // metres, written with the locale's decimal separator
    long double bricks;
    long double mortar;
    long double plugs;
};

// The walls one, one and a half, two and two and a half bricks thick.
inline constexpr std::array<BrickworkNorms, 4> BrickworkWalls = {{
    {"0.24", 400.0L, 0.222L, 0.001L},
    {"0.36", 395.0L, 0.235L, 0.001L},
    {"0.48", 394.0L, 0.236L, 0.001L},
    {"0.6", 392.0L, 0.246L, 0.001L},
}};

// A wall's thickness as the page shows it, with the user's decimal separator.
QString brickworkThicknessText(int wall);

// The typed texts of a calculation, converted in the order of the fields.
struct BrickworkInput {
    QString length, height;             // of the wall along the perimeter
    QString windowLength, windowHeight; // of all window openings together
    QString doorLength, doorHeight;     // of all door openings together
    QString thickness;
};

// The volume of the brickwork (the wall less its openings), then the bricks, mortar and wooden
// plugs it takes by a wall's norms, as the page shows them. The areas and the volume are kept in
// double precision.
QStringList brickworkAmounts(const BrickworkInput &input, int wall);

} // namespace construction
