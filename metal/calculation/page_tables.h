#pragma once

#include <QString>
#include <QStringView>
#include <limits>
#include <span>
#include <variant>

namespace metal {

// A size with its two factors exactly as tabulated: the mass per unit of the measure (kilograms
// per metre, per piece, ...) and the measure per kilogram.
struct Row {
    QStringView item;
    long double mass;
    long double reverse = 0; // none on a page that divides by the mass factor
};

// A row of a two-level table: a size, one of its second dimensions (thickness, wall) and their
// factors. The rows of one size stand together, in list order.
struct PairRow {
    QStringView size;
    QStringView subSize;
    long double mass;
    long double reverse = 0; // none on a page without reverse factors
};

// The factors of a second dimension that a list offers but the table does not give: choosing it is
// no valid choice.
inline constexpr long double NoFactor = std::numeric_limits<long double>::quiet_NaN();

// The sizes of a list with their factors: one list of sizes, or the rows of the size pairs.
using SizeRows = std::variant<std::span<const Row>, std::span<const PairRow>>;

// One item of a kind group (a series, a kind of product): its text, the page's status text while
// it is chosen, and the sizes it offers.
struct Kind {
    QStringView item;
    QStringView statusText;
    SizeRows sizes;
};

// A material grade of a grade list and its density (g/cm³).
struct Grade {
    QStringView item;
    long double density;
};

// The two factors of the chosen size.
struct Factors {
    long double mass;
    long double reverse;
};

// How a mode forms its result from the input and the chosen size's factors.
using Rule = long double (*)(long double input, const Factors &factors);
// input × the mass factor
long double byMassFactor(long double input, const Factors &factors);
// input × the reverse factor
long double byReverseFactor(long double input, const Factors &factors);
// input ÷ the mass factor: the measure of a mass on a page without reverse factors
long double perMassFactor(long double input, const Factors &factors);

// The circle's constant of the formulas.
inline constexpr long double FormulaPi = 3.14L;

// How a formula page computes its result in a mode (0: the mass, 1: the measure) from the texts of
// its size list and its input and a density, reading the texts in the page's own order. Throws the
// conversion error of the first text that is no number, and the arithmetic errors.
using Formula = long double (*)(int mode, const QString &sizeText, const QString &inputText, long double density);

} // namespace metal
