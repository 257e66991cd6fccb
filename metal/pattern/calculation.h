#pragma once

#include "page_description.h"

#include <QString>
#include <optional>

// The pattern's calculation on plain data: what a page computes from the positions of its controls
// and its input text, without the page's widgets.

namespace metal {

// The positions a calculation reads: the mode, the kind, the size, the second list and the grade
// (-1: none).
struct Choice {
    int mode = 0;
    int kind = 0;
    int size = -1;
    int subSize = -1;
    int grade = -1;
};

// The sizes the size list offers for a kind: one list, or the rows of the size pairs.
struct SizeTable {
    std::span<const Row> sizes;
    std::span<const PairRow> pairs;

    int count() const;
    QString item(int size) const;
    // The rows of one size of a two-level table, in list order.
    std::span<const PairRow> rowsOf(int size) const;
};

SizeTable sizeTable(const PageDescription &page, int kind);

// The size list's items: the header, when the page has one, and the kind's sizes.
QStringList sizeItems(const PageDescription &page, int kind);
// The items a size change puts into the second list; none for a position that is no size.
QStringList subSizeItems(const PageDescription &page, int kind, int sizePosition);

// The table index of the size a list position selects; -1 for the header or no size.
int sizeIndex(const PageDescription &page, int kind, int sizePosition);
// The factors the positions select, if they select a tabulated size (and a second dimension with
// factors).
std::optional<Factors> chosenFactors(const PageDescription &page, const Choice &choice);

// The result text of a computed value: in double precision when the page keeps it so (which
// overflows beyond that range), with the page's precision.
QString resultText(const PageDescription &page, long double value);
// The same with a precision (significant digits) and a double-precision store of its own.
QString resultText(long double value, int precision, bool inDouble);
// What the pattern's calculation writes into the result field: the mode's rule applied to the
// converted input and the chosen factors, or the page's no-choice text without reading the input.
// Throws the conversion and arithmetic errors.
QString patternResult(const PageDescription &page, const Choice &choice, const QString &input);

// The density a formula page computes with: its own, or the chosen grade's; none while a page with
// grades has no grade chosen.
std::optional<long double> chosenDensity(const PageDescription &page, const Choice &choice);
// What a formula page computes from the texts of its size list and input: its formula in the
// chosen mode with the chosen density, or none without a density (no text is read then). Throws
// the conversion and arithmetic errors.
std::optional<long double> formulaValue(const PageDescription &page, const Choice &choice, const QString &sizeText,
                                        const QString &input);
// What a formula page writes into its result field: that value in the page's precision, or the
// page's no-choice text.
QString formulaResult(const PageDescription &page, const Choice &choice, const QString &sizeText, const QString &input);

} // namespace metal
