/*
 * Computes mass and measure from a typed size and a density for the copper and brass bar and sheet
 * pages, rather than looking factors up in rows. Each page pairs one formula with a list of sizes
 * and with either the copper density or the brass grades, and the calculation passes in the chosen
 * grade's density. The formulas parse the size and input texts themselves. Each formula treats
 * mode 0 as the mass and any other mode as the measure by mass.
 */
#include "nonferrous.h"

#include <platform/numbers.h>

namespace metal {

namespace fp = platform::fp;
using platform::parseInput;

namespace {

// In g/cm³, like the grade densities: mm² times g/cm³ gives kilograms per thousand metres.
constexpr long double CopperDensity = 8.9L;

// Densities (g/cm³) of the brass grades.
constexpr Grade brassGrades[] = {
    {u"Л 63", 8.4L},    {u"Л 63 антимагнитная", 8.4L},    {u"ЛС59-1", 8.45L},    {u"ЛС 59-1 антимагнитная", 8.45L},
    {u"ЛС 63-3", 8.5L}, {u"ЛС 63-3 антимагнитная", 8.5L}, {u"ЛО62-1", 8.45L},    {u"ЛЖС 58-1-1", 8.45L},
    {u"ЛМц58-2", 8.5L}, {u"ЛЖМц 59-1-1", 8.5L},           {u"ЛАЖ 60-1-1", 8.2L},
};

// The sizes in mm of the lists: sides, thicknesses, diameters.
constexpr QStringView brassSquareSides[] = {
    u"5,0",  u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"7,5",  u"8,0",  u"8,5",  u"9,0",  u"9,5",  u"10,0", u"11,0", u"12,0",
    u"13,0", u"14,0", u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"21,0", u"22,0", u"23,0", u"24,0", u"25,0",
    u"27,0", u"28,0", u"30,0", u"32,0", u"35,0", u"36,0", u"38,0", u"40,0", u"41,0", u"45,0", u"46,0", u"50,0",
};

constexpr QStringView copperSheetThicknesses[] = {
    u"0,4",  u"0,5",  u"0,6",  u"0,7",  u"0,8",  u"0,9",  u"1,0",  u"1,1",  u"1,2",  u"1,3",  u"1,4",
    u"1,5",  u"1,6",  u"1,8",  u"2,0",  u"2,2",  u"2,5",  u"3,0",  u"3,5",  u"4,0",  u"4,5",  u"5,0",
    u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"8,0",  u"9,0",  u"10,0", u"11,0", u"12,0", u"13,0", u"14,0",
    u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"22,0", u"24,0", u"25,0",
};

constexpr QStringView copperRoundDiameters[] = {
    u"3,0",  u"3,5",  u"4,0",  u"4,5",  u"5,0",  u"5,5",  u"6,0",  u"7,0",  u"8,0",  u" 9,0", u"10,0", u"11,0", u"12,0",
    u"13,0", u"14,0", u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"21,0", u"22,0", u"24,0", u"25,0", u"27,0",
    u"28,0", u"30,0", u"32,0", u"33,0", u"35,0", u"36,0", u"38,0", u"40,0", u"41,0", u"45,0", u"46,0", u"50,0",
};

constexpr QStringView brassRoundDiameters[] = {
    u"5,0",  u"5,5",  u"6,0",  u"7,0",  u"8,0",  u"9,0",  u"10,0", u"11,0", u"12,0", u"13,0", u"14,0",
    u"17,0", u"19,0", u"22,0", u"24,0", u"27,0", u"30,0", u"32,0", u"36,0", u"41,0", u"46,0", u"50,0",
};

// Kilograms in a thousand metres of bar.
long double squareThousandMetres(long double side, long double density)
{
    // The side squared is the cross-section in mm², so a 10 mm bar of Л 63 gives 100 × 8.4 = 840
    // kg per thousand metres.
    return fp::mul(fp::mul(side, side), density);
}

long double roundThousandMetres(long double diameter, long double density)
{
    // The cross-section is d² × FormulaPi / 4 in mm², times the density.
    return fp::mul(fp::div(fp::mul(fp::mul(diameter, diameter), FormulaPi), 4), density);
}

// In mode 0 the length times the thousand-metre mass is divided by 1000, so 5 of the 840 kg bar
// weighs 5 × 840 / 1000 = 4.2. Otherwise the mass times 1000 is divided by the thousand-metre
// mass, so 4.2 gives back 5.
long double barFormula(int mode, const QString &size, const QString &input, long double density,
                       long double (*thousandMetres)(long double size, long double density))
{
    // The size is parsed before the input in mode 0 and after it otherwise, which decides whose
    // conversion error is thrown when both texts are unreadable.
    if (mode == 0) {
        const long double measure = parseInput(size);
        const long double length = parseInput(input);
        return fp::div(fp::mul(length, thousandMetres(measure, density)), 1000);
    }
    const long double mass = parseInput(input);
    const long double measure = parseInput(size);
    return fp::div(fp::mul(mass, 1000), thousandMetres(measure, density));
}

} // namespace

long double squareBarFormula(int mode, const QString &side, const QString &input, long double density)
{
    return barFormula(mode, side, input, density, squareThousandMetres);
}

long double roundBarFormula(int mode, const QString &diameter, const QString &input, long double density)
{
    return barFormula(mode, diameter, input, density, roundThousandMetres);
}

long double sheetFormula(int mode, const QString &thickness, const QString &input, long double density)
{
    // With the thickness in mm and the density in g/cm³, thickness times density is kilograms per
    // square metre: 2 of 1,0 copper sheet weigh 2 × 1 × 8.9 = 17.8. In the other mode, the mass
    // divided by that product gives the area.
    if (mode == 0) {
        const long double measure = parseInput(thickness);
        const long double area = parseInput(input);
        return fp::mul(fp::mul(area, measure), density);
    }
    const long double mass = parseInput(input);
    const long double measure = parseInput(thickness);
    return fp::div(mass, fp::mul(measure, density));
}

// The length is parsed first, so its conversion error is the one thrown when both texts are
// unreadable.
long double sheetArea(const QString &length, const QString &width)
{
    const long double first = parseInput(length);
    return fp::mul(first, parseInput(width));
}

Calculation brassSquareCalculation()
{
    // With grades, the page has no density until a grade is chosen, and until then it writes the
    // no-choice text.
    return formulaCalculation({.formula = squareBarFormula, .sizes = brassSquareSides, .grades = brassGrades});
}

Calculation copperSheetCalculation()
{
    // The copper pages have no grade list, so the fixed density alone determines the result.
    return formulaCalculation({.formula = sheetFormula, .sizes = copperSheetThicknesses, .density = CopperDensity});
}

Calculation copperRoundCalculation()
{
    return formulaCalculation({.formula = roundBarFormula, .sizes = copperRoundDiameters, .density = CopperDensity});
}

Calculation brassRoundCalculation()
{
    return formulaCalculation({.formula = roundBarFormula, .sizes = brassRoundDiameters, .grades = brassGrades});
}

} // namespace metal
