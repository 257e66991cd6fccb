#pragma once

#include <QStringList>

#include <array>

// Painting a metal surface with iron red lead: the priming and painting materials of an area.
namespace construction {

// Kilograms per square metre of surface; the ground paints are a share of the priming oil.
struct PaintingNorms {
    const char16_t *condition; // the item of the page's choice and the condition line of the history
    long double primingOil;
    long double groundPaintShare;
    long double composition;
    long double redLead;
    long double paintOil;
    long double rags;
};

inline constexpr std::array<PaintingNorms, 2> PaintingCoats = {{
    {u"Окраска в один слой", 2.8L, 0.2L, 18.7L, 2.7L, 16.0L, 0.1L},
    {u"Окраска в два слоя", 2.9L, 0.2L, 25.1L, 5.8L, 19.3L, 0.1L},
}};

// The area of the surface from its typed sides (the first converted first), kept in double precision.
double paintingArea(const QString &sideA, const QString &sideB);
// An area or an amount as the page shows it.
QString paintingText(double value);

// The six amounts for an area by a coat's norms, as the page shows them: priming oil, ground paints, paint composition, red lead, drying oil, rags. Each is
// kept in double precision; the ground paints are a share of the kept priming oil.
QStringList paintingAmounts(double area, int coat);

} // namespace construction
