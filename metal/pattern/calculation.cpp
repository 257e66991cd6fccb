/*
 * Computes what a page shows from its description and the positions of its controls. sizeTable
 * picks the tables of the chosen kind. sizeIndex turns a list position into a table index past the
 * header. chosenFactors looks up that size's factors. The result functions then apply the mode's
 * rule, or the page's formula with the chosen density, and format the value. A two-level table
 * keeps the rows of each size next to each other, and count, item and rowsOf treat each run of
 * equal sizes as one size.
 */
#include "calculation.h"

#include <platform/numbers.h>

#include <cmath>

namespace metal {

// These three rules differ only in the factor and the operation: multiply by the mass factor,
// multiply by the reverse factor, or divide by the mass factor.
long double byMassFactor(long double input, const Factors &factors) { return platform::fp::mul(input, factors.mass); }

long double byReverseFactor(long double input, const Factors &factors)
{
    return platform::fp::mul(input, factors.reverse);
}

long double perMassFactor(long double input, const Factors &factors) { return platform::fp::div(input, factors.mass); }

// Counts runs of consecutive equal sizes, not distinct sizes. For example, pair sizes [A, A, B, C,
// C] give 3. A size repeated after another size would count twice.
int SizeTable::count() const
{
    if (pairs.empty())
        return int(sizes.size());
    int count = 0;
    for (size_t i = 0; i < pairs.size(); ++i)
        count += i == 0 || pairs[i].size != pairs[i - 1].size;
    return count;
}

QString SizeTable::item(int size) const
{
    return pairs.empty() ? sizes[size].item.toString() : rowsOf(size).front().size.toString();
}

// Skips `size` runs of equal sizes, then extends to the end of the next run. With sizes [A, A, B,
// C, C], rowsOf(2) skips to index 3 and returns the two C rows. The caller must pass an index
// below count().
std::span<const PairRow> SizeTable::rowsOf(int size) const
{
    size_t first = 0;
    for (; size > 0; --size) {
        const QStringView current = pairs[first].size;
        while (first < pairs.size() && pairs[first].size == current)
            ++first;
    }
    size_t end = first;
    while (end < pairs.size() && pairs[end].size == pairs[first].size)
        ++end;
    return pairs.subspan(first, end - first);
}

// A kind outside the page's kinds falls back to kind 0. A page without kinds uses its own tables.
SizeTable sizeTable(const PageDescription &page, int kind)
{
    if (page.kinds.empty())
        return {page.sizes, page.pairs};
    const Kind &chosen = page.kinds[kind >= 0 && kind < int(page.kinds.size()) ? kind : 0];
    return {chosen.sizes, chosen.pairs};
}

QStringList sizeItems(const PageDescription &page, int kind)
{
    const SizeTable table = sizeTable(page, kind);
    QStringList items;
    if (page.sizeHeader)
        items << SNotSelected;
    for (int size = 0, count = table.count(); size < count; ++size)
        items << table.item(size) + page.sizeItemEnd;
    return items;
}

// With a header, position 0 gives -1 and position 1 gives table index 0. Without a header,
// positions map one to one. Any position past the last size gives -1.
int sizeIndex(const PageDescription &page, int kind, int sizePosition)
{
    const int index = sizePosition - (page.sizeHeader ? 1 : 0);
    return index >= 0 && index < sizeTable(page, kind).count() ? index : -1;
}

QStringList subSizeItems(const PageDescription &page, int kind, int sizePosition)
{
    const int size = sizeIndex(page, kind, sizePosition);
    if (size < 0)
        return {};
    QStringList items;
    if (page.subSizeHeader)
        items << SNoSelection;
    for (const PairRow &row : sizeTable(page, kind).rowsOf(size))
        items << row.subSize.toString();
    return items;
}

// A pair row whose mass factor is NaN stands for a second dimension without factors. It yields no
// factors, as a header or an out-of-range position does.
std::optional<Factors> chosenFactors(const PageDescription &page, const Choice &choice)
{
    const int size = sizeIndex(page, choice.kind, choice.size);
    if (size < 0)
        return std::nullopt;
    const SizeTable table = sizeTable(page, choice.kind);
    if (table.pairs.empty())
        return Factors{table.sizes[size].mass, table.sizes[size].reverse};
    const std::span<const PairRow> rows = table.rowsOf(size);
    const int index = choice.subSize - (page.subSizeHeader ? 1 : 0);
    if (index < 0 || index >= int(rows.size()) || std::isnan(rows[index].mass))
        return std::nullopt;
    return Factors{rows[index].mass, rows[index].reverse};
}

QString resultText(const PageDescription &page, long double value)
{
    return resultText(value, page.precision, page.resultInDouble);
}

QString resultText(long double value, int precision, bool inDouble)
{
    // Passing through double first makes the stored result follow double precision and range
    // before formatting.
    if (inDouble)
        value = platform::fp::toDouble(value);
    return platform::formatGeneral(value, precision);
}

QString patternResult(const PageDescription &page, const Choice &choice, const QString &input)
{
    const std::optional<Factors> factors = chosenFactors(page, choice);
    if (!factors)
        return page.noChoiceText;
    // Mode 1 selects the reverse rule. Every other mode selects the mass rule.
    const Rule rule = choice.mode == 1 ? page.reverseRule : page.massRule;
    return resultText(page, rule(platform::parseInput(input), *factors));
}

std::optional<long double> chosenDensity(const PageDescription &page, const Choice &choice)
{
    // A page without grades always has a density, so the optional is only empty for a grade
    // position outside the list.
    if (page.grades.empty())
        return page.density;
    if (choice.grade < 0 || choice.grade >= int(page.grades.size()))
        return std::nullopt;
    return page.grades[choice.grade].density;
}

std::optional<long double> formulaValue(const PageDescription &page, const Choice &choice, const QString &sizeText,
                                        const QString &input)
{
    const std::optional<long double> density = chosenDensity(page, choice);
    if (!density)
        return std::nullopt;
    return page.formula(choice.mode, sizeText, input, *density);
}

QString formulaResult(const PageDescription &page, const Choice &choice, const QString &sizeText, const QString &input)
{
    const std::optional<long double> value = formulaValue(page, choice, sizeText, input);
    return value ? resultText(page, *value) : page.noChoiceText;
}

} // namespace metal
