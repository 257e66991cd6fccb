/*
 * Turns a page's table and the positions of its controls into list items and a result text.
 * sizeTable picks the list of sizes for a kind. sizeItems, subSizeItems and sizeIndex map list
 * positions onto table indices by allowing for the optional header items. chosenFactors reads the
 * factors of the chosen row, and patternResult applies the mode's rule to them and formats the
 * value. Formula pages go through chosenDensity and formulaValue instead, and both paths write the
 * page's no-choice text when the positions select nothing.
 */
#include "calculation.h"

#include <platform/numbers.h>

#include <cmath>

namespace metal {

namespace {

// The visitor of a variant made of one lambda per alternative.
template <typename... Lambdas>
struct Overloaded : Lambdas... {
    using Lambdas::operator()...;
};

} // namespace

// The default mass rule multiplies the measure by the per-unit mass.
long double byMassFactor(long double input, const Factors &factors) { return platform::fp::mul(input, factors.mass); }

// The default reverse rule multiplies the mass by the tabulated reverse factor.
long double byReverseFactor(long double input, const Factors &factors)
{
    return platform::fp::mul(input, factors.reverse);
}

// Divides by the mass factor, for tables whose reverse factor is not used, such as the cable
// pages.
long double perMassFactor(long double input, const Factors &factors) { return platform::fp::div(input, factors.mass); }

Calculation formulaCalculation(const SizeFormula &formula) { return {.table = formula, .sizeHeader = false}; }

// A two-level table lists a size once per second dimension, so the count is the number of runs of
// equal adjacent sizes: the nail rows 1,2/20, 1,2/25, 1,4/25 count as two sizes. A size that
// recurs after another size counts again.
int SizeTable::count() const
{
    const auto *pairs = std::get_if<std::span<const PairRow>>(&sizes);
    if (!pairs)
        return std::visit([](auto list) { return int(list.size()); }, sizes);
    int count = 0;
    for (size_t i = 0; i < pairs->size(); ++i)
        count += i == 0 || (*pairs)[i].size != (*pairs)[i - 1].size;
    return count;
}

QString SizeTable::item(int size) const
{
    // In a two-level table the item is the size shared by that run of rows.
    return std::visit(Overloaded{[&](std::span<const Row> rows) { return rows[size].item.toString(); },
                                 [&](std::span<const PairRow>) { return rowsOf(size).front().size.toString(); },
                                 [&](std::span<const QStringView> bare) { return bare[size].toString(); }},
                      sizes);
}

// Skips `size` runs from the start, then extends to the end of the next run. For size 1 of the
// nail rows, first passes the two 1,2 rows to index 2, and end stops at index 5 after the three
// 1,4 rows.
std::span<const PairRow> SizeTable::rowsOf(int size) const
{
    const auto *pairs = std::get_if<std::span<const PairRow>>(&sizes);
    if (!pairs)
        return {};
    size_t first = 0;
    for (; size > 0; --size) {
        const QStringView current = (*pairs)[first].size;
        while (first < pairs->size() && (*pairs)[first].size == current)
            ++first;
    }
    size_t end = first;
    while (end < pairs->size() && (*pairs)[end].size == (*pairs)[first].size)
        ++end;
    return pairs->subspan(first, end - first);
}

SizeTable sizeTable(const Calculation &page, int kind)
{
    return std::visit(Overloaded{[](std::span<const Row> rows) { return SizeTable{rows}; },
                                 [](std::span<const PairRow> pairs) { return SizeTable{pairs}; },
                                 [&](std::span<const Kind> kinds) {
                                     // A kind position outside the group falls back to the first
                                     // kind.
                                     const Kind &chosen = kinds[kind >= 0 && kind < int(kinds.size()) ? kind : 0];
                                     return std::visit([](auto rows) { return SizeTable{rows}; }, chosen.sizes);
                                 },
                                 [](const SizeFormula &formula) { return SizeTable{formula.sizes}; }},
                      page.table);
}

QStringList sizeItems(const Calculation &page, int kind)
{
    const SizeTable table = sizeTable(page, kind);
    QStringList items;
    // The header goes first, so on such a page list position 1 is table index 0; sizeIndex undoes
    // this offset.
    if (page.sizeHeader)
        items << SNotSelected;
    for (int size = 0, count = table.count(); size < count; ++size)
        items << table.item(size) + page.sizeItemEnd;
    return items;
}

int sizeIndex(const Calculation &page, int kind, int sizePosition)
{
    // With a header, position 0 gives index -1. A position past the last size, or -1 from an empty
    // list, also gives -1.
    const int index = sizePosition - (page.sizeHeader ? 1 : 0);
    return index >= 0 && index < sizeTable(page, kind).count() ? index : -1;
}

QStringList subSizeItems(const Calculation &page, int kind, int sizePosition)
{
    const int size = sizeIndex(page, kind, sizePosition);
    if (size < 0)
        return {};
    QStringList items;
    if (page.subSizeHeader)
        items << SNoSelection;
    // rowsOf gives no rows for a one-level table, so such a page gets at most the header here.
    for (const PairRow &row : sizeTable(page, kind).rowsOf(size))
        items << row.subSize.toString();
    return items;
}

QStringList gradeItems(const Calculation &page)
{
    QStringList items;
    if (const auto *formula = std::get_if<SizeFormula>(&page.table)) {
        for (const Grade &grade : formula->grades)
            items << grade.item.toString();
    }
    return items;
}

std::optional<Factors> chosenFactors(const Calculation &page, const Choice &choice)
{
    const int size = sizeIndex(page, choice.kind, choice.size);
    if (size < 0)
        return std::nullopt;
    const SizeTable table = sizeTable(page, choice.kind);
    // A one-level table needs no second list: the size row holds the factors.
    if (const auto *rows = std::get_if<std::span<const Row>>(&table.sizes))
        return Factors{(*rows)[size].mass, (*rows)[size].reverse};
    const std::span<const PairRow> rows = table.rowsOf(size);
    // The second list's position is shifted by its header in the same way. A row whose mass is NaN
    // has no factors and selects nothing.
    const int index = choice.subSize - (page.subSizeHeader ? 1 : 0);
    if (index < 0 || index >= int(rows.size()) || std::isnan(rows[index].mass))
        return std::nullopt;
    return Factors{rows[index].mass, rows[index].reverse};
}

QString resultText(const Calculation &page, long double value)
{
    return resultText(value, page.precision, page.resultInDouble);
}

QString resultText(long double value, int precision, bool inDouble)
{
    // Rounding to double first makes the printed digits those of a double, not of the extended
    // value.
    if (inDouble)
        value = platform::fp::toDouble(value);
    return platform::formatGeneral(value, precision);
}

QString patternResult(const Calculation &page, const Choice &choice, const QString &input)
{
    const std::optional<Factors> factors = chosenFactors(page, choice);
    // Mode 1 is the measure by mass, and every other mode computes the mass.
    const Rule rule = choice.mode == 1 ? page.reverseRule : page.massRule;
    // The input is parsed only after both checks, so an unreadable input raises no error while
    // nothing is chosen.
    if (!factors || !rule)
        return page.noChoiceText;
    return resultText(page, rule(platform::parseInput(input), *factors));
}

std::optional<long double> chosenDensity(const Calculation &page, const Choice &choice)
{
    const auto *formula = std::get_if<SizeFormula>(&page.table);
    if (!formula)
        return std::nullopt;
    // A page without grades ignores the grade position.
    if (formula->grades.empty())
        return formula->density;
    if (choice.grade < 0 || choice.grade >= int(formula->grades.size()))
        return std::nullopt;
    return formula->grades[choice.grade].density;
}

std::optional<long double> formulaValue(const Calculation &page, const Choice &choice, const QString &sizeText,
                                        const QString &input)
{
    const std::optional<long double> density = chosenDensity(page, choice);
    if (!density)
        return std::nullopt;
    // chosenDensity has already confirmed that the table holds a SizeFormula, so this get does not
    // throw.
    return std::get<SizeFormula>(page.table).formula(choice.mode, sizeText, input, *density);
}

QString formulaResult(const Calculation &page, const Choice &choice, const QString &sizeText, const QString &input)
{
    const std::optional<long double> value = formulaValue(page, choice, sizeText, input);
    return value ? resultText(page, *value) : page.noChoiceText;
}

} // namespace metal
