#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// The non-ferrous formula pages compute from the size in their size list's text and a density.

// The circle's constant of their formulas.
inline constexpr long double FormulaPi = 3.14L;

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

// What the formula pages share: a size list without header item whose text is read as the size,
// the buttons' captions, the lists' design and clear text "Выбор", a clear of the lists (the grade
// list's design text first, on a page with grades), the input and the result; a page with grades
// shows its grade list between a lower mode group and the size list. `sizeUnit`, when not 0, is the
// number of the label with the size's unit beside the size list.
PageDescription formulaPage(const ComponentNumbers &names, Formula formula, std::span<const QStringView> sizes,
                            int sizeUnit = 0, const QString &sizeUnitText = {});

// abcPage43: drawn brass square bar.
PageDescription brassSquarePage(const UnitWords &units);
// abcPage44: copper sheets and strips, by area, with a help for the area.
PageDescription copperSheetPage(const UnitWords &units);
// abcPage45: copper round bar.
PageDescription copperRoundPage(const UnitWords &units);
// abcPage46: brass round bar.
PageDescription brassRoundPage(const UnitWords &units);

} // namespace metal
