#pragma once

#include "page_tables.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <variant>

// The pattern's calculation on plain data: what a page computes from the positions of its controls
// and its input text, without the page's widgets.

namespace metal {

using namespace Qt::Literals::StringLiterals;

// The texts the calculation writes: the size list's header item, and the text of no valid choice.
inline const QString SNotSelected = u"Не выбрано"_s;
inline const QString SNoSelection = u"Нет выбора"_s;

// A formula page's table: the size is the number its list's text shows (one of `sizes`, or typed),
// the result the formula of that size, the input and the chosen grade's density, or `density` on a
// page without grades.
struct SizeFormula {
    Formula formula;
    std::span<const QStringView> sizes;
    std::span<const Grade> grades = {};
    long double density = 0;
};

// The table behind a page's lists: one list of sizes, the rows of the size pairs, the sizes of each
// kind of the kind group, or a formula of the size.
using Table = std::variant<std::span<const Row>, std::span<const PairRow>, std::span<const Kind>, SizeFormula>;

// What a page computes: its table, each mode's rule on the chosen row, the result's precision and
// the text written when no valid size (on a formula page with grades: no grade) is chosen.
struct Calculation {
    Table table;
    bool sizeHeader = true;    // the size list begins with SNotSelected
    bool subSizeHeader = true; // a refilled second list begins with SNoSelection
    QString sizeItemEnd = {};  // ends every size item but the header (a tab in an earlier edition)
    Rule massRule = byMassFactor;
    Rule reverseRule = byReverseFactor; // none: the measure by mass has no result
    int precision = 15;                 // significant digits of the result
    bool resultInDouble = false;        // the result is kept in double precision
    QString noChoiceText = SNoSelection;
};

// The calculation of a formula page: its list holds its sizes alone.
Calculation formulaCalculation(const SizeFormula &formula);

// The positions a calculation reads: the mode, the kind, the size, the second list and the grade
// (-1: none).
struct Choice {
    int mode = 0;
    int kind = 0;
    int size = -1;
    int subSize = -1;
    int grade = -1;
};

// The sizes the size list offers for a kind: one list with their factors, the rows of the size
// pairs, or a formula's sizes.
struct SizeTable {
    std::variant<std::span<const Row>, std::span<const PairRow>, std::span<const QStringView>> sizes;

    int count() const;
    QString item(int size) const;
    // The rows of one size of a two-level table, in list order; none in another table.
    std::span<const PairRow> rowsOf(int size) const;
};

SizeTable sizeTable(const Calculation &page, int kind);

// The size list's items: the header, when the page has one, and the kind's sizes.
QStringList sizeItems(const Calculation &page, int kind);
// The items a size change puts into the second list; none for a position that is no size.
QStringList subSizeItems(const Calculation &page, int kind, int sizePosition);
// The grade list's items; none on a page without grades.
QStringList gradeItems(const Calculation &page);

// The table index of the size a list position selects; -1 for the header or no size.
int sizeIndex(const Calculation &page, int kind, int sizePosition);
// The factors the positions select, if they select a tabulated size (and a second dimension with
// factors).
std::optional<Factors> chosenFactors(const Calculation &page, const Choice &choice);

// The result text of a computed value: in double precision when the page keeps it so (which
// overflows beyond that range), with the page's precision.
QString resultText(const Calculation &page, long double value);
// The same with a precision (significant digits) and a double-precision store of its own.
QString resultText(long double value, int precision, bool inDouble);
// What the pattern's calculation writes into the result field: the mode's rule applied to the
// converted input and the chosen factors, or the page's no-choice text without reading the input
// (also in a mode without a rule).
// Throws the conversion and arithmetic errors.
QString patternResult(const Calculation &page, const Choice &choice, const QString &input);

// The density a formula page computes with: its own, or the chosen grade's; none while a page with
// grades has no grade chosen, and on a page without a formula.
std::optional<long double> chosenDensity(const Calculation &page, const Choice &choice);
// What a formula page computes from the texts of its size list and input: its formula in the
// chosen mode with the chosen density, or none without a density (no text is read then). Throws
// the conversion and arithmetic errors.
std::optional<long double> formulaValue(const Calculation &page, const Choice &choice, const QString &sizeText,
                                        const QString &input);
// What a formula page writes into its result field: that value in the page's precision, or the
// page's no-choice text.
QString formulaResult(const Calculation &page, const Choice &choice, const QString &sizeText, const QString &input);

} // namespace metal
