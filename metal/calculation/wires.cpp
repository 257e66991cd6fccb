/*
 * Computes wire masses and lengths by formula instead of from tabulated factors. Each page pairs a
 * diameter list with a density source and hands both, with wireFormula, to formulaCalculation. The
 * density source is either a grade list, where the chosen grade supplies the density, or one fixed
 * density. wireFormula takes the cross-section from wireSection and multiplies it by the density
 * to get kilograms per thousand metres. It then multiplies or divides the input by that figure
 * according to the mode. The tables are constants that the Calculations refer to through spans.
 */
#include "wires.h"

#include <platform/numbers.h>

namespace metal {

namespace fp = platform::fp;
using platform::parseInput;

namespace {

// Densities (g/cm³) of the grades.
constexpr Grade brassWireGrades[] = {
    {u"латунь марки ЛС59", 8.5L},
    {u"латунь марки Л80", 8.66L},
    {u"латунь марки Л68", 8.6L},
    {u"латунь марки Л63", 8.43L},
};

constexpr Grade alloyGrades[] = {
    {u"Хромель Т", 8.72L},
    {u"Алюмель", 8.67L},
    {u"Копель", 8.9L},
};

constexpr Grade thermocoupleGrades[] = {
    {u"Медь марки М1Е", 8.88L},
    {u"Копель марки МНМц43-0,5", 8.94L},
};

// The diameters in mm of the lists, some with blanks around them.
constexpr QStringView brassDiameters[] = {
    u"0,10", u"0,11", u"0,12", u"0,14", u"0,15", u"0,16", u"0,17", u"0,18", u"0,20", u"0,22", u"0,24", u"0,25", u"0,28",
    u"0,30", u"0,32", u"0,35", u"0,36", u"0,40", u"0,45", u"0,50", u"0,56", u"0,60", u"0,63", u"0,70", u"0,75", u"0,80",
    u"0,90", u"1,00", u"1,10", u"1,20", u"1,25", u"1,30", u"1,40", u"1,50", u"1,60", u"1,70", u"1,80", u"1,90", u"2,00",
    u"2,15", u"2,20", u"2,30", u"2,40", u"2,50", u"2,60", u"2,80", u"3,00", u"3,10", u"3,20", u"3,40", u"3,50", u"3,60",
    u"3,70", u"3,80", u"4,00", u"4,20", u"4,50", u"4,70", u"4,80", u"5,00", u"5,20", u"5,30", u"6,50", u"5,60", u"6,00",
    u"6,30", u"6,50", u"7,00", u"7,50", u"8,00", u"8,50", u"9,00", u"9,50", u"10,0", u"11,0", u"12,0",
};

constexpr QStringView constantanDiameters[] = {
    u"0,020", u"0,025", u"0,030", u"0,040 ", u"0,050 ", u"0,060 ", u"0,070 ", u"0,080 ", u"0,090", u"0,10 ", u"0,12 ",
    u"0,14 ", u"0,15 ", u"0,16 ", u"0,18 ",  u"0,20 ",  u"0,22 ",  u"0,25 ",  u"0,28 ",  u"0,30 ", u"0,33 ", u"0,35 ",
    u"0,38 ", u"0,40 ", u"0,45",  u"0,50",   u"0,55",   u"0,60",   u"0,65",   u"0,70",   u"0,75",  u"0,80",  u"0,85",
    u"0,90",  u"1,00",  u"1,10",  u"1,20",   u"1,30",   u"1,40",   u"1,50",   u"1,60",   u"1,70",  u"1,80",  u"1,90",
    u"2,00",  u"2,25",  u"2,50",  u"2,75",   u"3,00",   u"3,50",   u"4,00",   u"4,50",   u"5,00",
};

constexpr QStringView alloyDiameters[] = {
    u"0,2", u"0,3", u"0,5 ", u"0,7", u"1,2", u"1,5", u"3,2", u"5,0",
};

constexpr QStringView tinZincBronzeDiameters[] = {
    u"0,10", u"0,12", u"0,16", u"0,18", u"0,20", u"0,22", u"0,24", u"0,26", u"0,28",  u"0,30",  u"0,32",
    u"0,35", u"0,40", u"0,45", u"0,50", u"0,55", u"0,60", u"0,65", u"0,70", u"0,75",  u"0,80",  u"0,90",
    u"1,00", u"1,10", u"1,20", u"1,30", u"1,40", u"1,50", u"1,60", u"1,80", u"2,00",  u"2,20",  u"2,50",
    u"2,80", u"3,00", u"3,20", u"3,50", u"4,00", u"4,20", u"4,50", u"5,00", u"5,10",  u"5,20",  u"5,50",
    u"6,00", u"6,50", u"7,00", u"7,50", u"8,00", u"8,50", u"9,00", u"9,50", u"10,00", u"11,00", u"12,00",
};

constexpr QStringView siliconManganeseBronzeDiameters[] = {
    u"0,10", u"0,12", u"0,15", u"0,18", u"0,20", u"0,25", u"0,30", u"0,35", u"0,40", u"0,45", u"0,50",
    u"0,55", u"0,60", u"0,65", u"0,70", u"0,75", u"0,80", u"0,85", u"0,90", u"0,95", u"1,0",  u"1,1",
    u"1,2",  u"1,3",  u"1,4",  u"1,5",  u"1,6",  u"1,7",  u"1,8",  u"2,0",  u"2,2",  u"2,3",  u"2,4",
    u"2,5",  u"2,6",  u"2,8",  u"3,0",  u"3,2",  u"3,5",  u"3,8",  u"4,0",  u"4,2",  u"4,5",  u"4,8",
    u"5,0",  u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"7,5",  u"8,0",  u"8,5",  u"9,0",  u"9,5",  u"10,0",
};

constexpr QStringView berylliumBronzeDiameters[] = {
    u"0,06", u"0,08", u"0,10", u"0,12",  u"0,14",  u"0,15",  u"0,16", u"0,20", u"0,22", u"0,25", u"0,30",
    u"0,35", u"0,40", u"0,45", u"0,50",  u"0,55",  u"0,60",  u"0,63", u"0,65", u"0,70", u"0,80", u"0,90",
    u"1,00", u"1,10", u"1,20", u"1,30",  u"1,40",  u"1,50",  u"1,60", u"1,70", u"1,80", u"2,00", u"2,20",
    u"2,30", u"2,40", u"2,50", u"2,60",  u"2,70",  u"2,80",  u"3,00", u"3,20", u"3,50", u"3,60", u"3,80",
    u"4,00", u"4,20", u"4,25", u"4,50",  u"5,00",  u"5,50",  u"5,60", u"6,00", u"6,30", u"6,50", u"7,00",
    u"7,50", u"8,00", u"9,00", u"10,00", u"11,00", u"12,00",
};

constexpr QStringView thermocoupleDiameters[] = {
    u"0,2",
    u"0,3",
    u"0,4",
    u"0,5",
};

constexpr QStringView nickelSilverDiameters[] = {
    u"0,10", u"0,15", u"0,20", u"0,25", u"0,30", u"0,40", u"0,50", u"0,60", u"0,70", u"0,80",
    u"0,90", u"1,00", u"1,10", u"1,20", u"1,30", u"1,40", u"1,50", u"1,60", u"1,80", u"2,00",
    u"2,20", u"2,50", u"2,80", u"3,00", u"3,50", u"4,00", u"4,50", u"5,00",
};

// Grade-list page: the density comes from whichever grade is chosen, so no fixed density is
// passed.
Calculation wireCalculation(std::span<const QStringView> diameters, std::span<const Grade> grades)
{
    return formulaCalculation({.formula = wireFormula, .sizes = diameters, .grades = grades});
}

// Single-material page: every diameter is computed with the one density given, and no grades are
// passed.
Calculation wireCalculation(std::span<const QStringView> diameters, long double density)
{
    return formulaCalculation({.formula = wireFormula, .sizes = diameters, .density = density});
}

} // namespace

// The area of a circle as (d/2)² × 3.14: a diameter of 1 mm gives 0.5 × 0.5 × 3.14 = 0.785 mm².
long double wireSection(const QString &diameter)
{
    const long double half = fp::div(parseInput(diameter), 2);
    return fp::mul(fp::mul(half, half), FormulaPi);
}

long double wireFormula(int mode, const QString &diameter, const QString &input, long double density)
{
    // Mode 0 computes the mass; any other mode value takes the length branch below.
    if (mode == 0) {
        // mm² × g/cm³ comes out in kilograms per thousand metres, because 1 mm² over 1000 m is
        // 1000 cm³. For 1 mm at 8.9 that is 0.785 × 8.9 = 6.9865 kg, so an input of 2 gives 13.973
        // kg. The diameter is parsed here, before the input, so its conversion error comes first
        // when both texts fail.
        const long double perThousandMetres = fp::mul(wireSection(diameter), density);
        return fp::mul(parseInput(input), perThousandMetres);
    }
    // The mass is parsed before the diameter, so here the mass text's conversion error is the one
    // thrown when both fail. Tracing the wire above, 13.973 kg gives 13.973 ÷ 6.9865 = 2 thousand
    // metres. A zero diameter or density makes the divisor zero, and that case is left to fp::div.
    const long double mass = parseInput(input);
    return fp::div(mass, fp::mul(wireSection(diameter), density));
}

// Brass, alloy and thermocouple wires take their density from a grade list; the rest pass one
// fixed value, such as 8.9 for constantan.
Calculation brassWireCalculation() { return wireCalculation(brassDiameters, brassWireGrades); }

Calculation constantanWireCalculation() { return wireCalculation(constantanDiameters, 8.9L); }

Calculation alloyWireCalculation() { return wireCalculation(alloyDiameters, alloyGrades); }

Calculation tinZincBronzeWireCalculation() { return wireCalculation(tinZincBronzeDiameters, 8.71L); }

Calculation siliconManganeseBronzeWireCalculation() { return wireCalculation(siliconManganeseBronzeDiameters, 8.47L); }

Calculation berylliumBronzeWireCalculation() { return wireCalculation(berylliumBronzeDiameters, 8.2L); }

Calculation thermocoupleWireCalculation() { return wireCalculation(thermocoupleDiameters, thermocoupleGrades); }

Calculation nickelSilverWireCalculation() { return wireCalculation(nickelSilverDiameters, 8.7L); }

} // namespace metal
