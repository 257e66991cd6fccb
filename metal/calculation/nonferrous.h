#pragma once

#include "calculation.h"

namespace metal {

// The non-ferrous formula pages compute from the size in their size list's text and a density: the
// brass grade's, or copper's.

// Brass square bar: the mass of L metres of side a mm, or the metres of m kg (a read before L, m
// before a).
long double squareBarFormula(int mode, const QString &side, const QString &input, long double density);
// Round bar: the same for diameter D mm, the circle with 3.14.
long double roundBarFormula(int mode, const QString &diameter, const QString &input, long double density);
// Sheet: the mass of A square metres of thickness t mm, or the square metres of m kg (t read before
// A, m before t).
long double sheetFormula(int mode, const QString &thickness, const QString &input, long double density);
// The sheet's area help: length × width in metres, the length read first.
long double sheetArea(const QString &length, const QString &width);

// What the non-ferrous pages compute: bars of brass square and round, copper round by length, copper
// sheet by area.
Calculation brassSquareCalculation();
Calculation copperSheetCalculation();
Calculation copperRoundCalculation();
Calculation brassRoundCalculation();

} // namespace metal
