#pragma once

#include "page_driver.h"

#include <QList>
#include <QString>
#include <algorithm>
#include <cctype>
#include <string>

// The non-ferrous formula pages: the names of the controls a calculation touches, and one
// calculation as a user makes it.

struct FormulaControls {
    int number;
    QString mode, grade, size, input, result, calc, clear;
    QString section = {}; // the cross-section's field of a wire page that has one
};

inline const QList<FormulaControls> &formulaPages()
{
    static const QList<FormulaControls> pages = {
        {43, "RadioGroup43", "ComboBox58", "ComboBox59", "Edit85", "Edit86", "Button84", "Button85"},
        {44, "RadioGroup41", "", "ComboBox60", "Edit81", "Edit80", "Button86", "Button81"},
        {45, "RadioGroup44", "", "ComboBox61", "Edit89", "Edit88", "Button88", "Button87"},
        {46, "RadioGroup45", "ComboBox63", "ComboBox62", "Edit91", "Edit90", "Button90", "Button89"},
        {40, "RadioGroup40", "ComboBox54", "ComboBox57", "Edit78", "Edit79", "Button80", "Button79"},
        {47, "RadioGroup46", "", "ComboBox64", "Edit92", "Edit93", "Button92", "Button91"},
        {48, "RadioGroup47", "ComboBox65", "ComboBox66", "Edit95", "Edit94", "Button94", "Button93"},
        {52, "RadioGroup51", "", "ComboBox70", "Edit102", "Edit103", "Button101", "Button102", "Edit104"},
        {53, "RadioGroup52", "", "ComboBox71", "Edit105", "Edit106", "Button103", "Button104", "Edit107"},
        {54, "RadioGroup53", "", "ComboBox72", "Edit108", "Edit109", "Button105", "Button106", "Edit110"},
        {55, "RadioGroup54", "ComboBox74", "ComboBox73", "Edit111", "Edit112", "Button107", "Button108", "Edit113"},
        {56, "RadioGroup55", "", "ComboBox75", "Edit114", "Edit115", "Button109", "Button110", "Edit116"},
    };
    return pages;
}

inline const FormulaControls &formulaControls(int number)
{
    const auto &pages = formulaPages();
    return *std::find_if(pages.begin(), pages.end(), [number](const FormulaControls &c) { return c.number == number; });
}

// One calculation: the mode, the grade (-1: none picked), the size picked by its item or typed, the
// input; with what the page then shows.
struct FormulaCase {
    const char *name;
    int page;
    int mode;
    int grade;
    int item; // -1: the size is typed
    QString typed;
    QString input;
    QString result;
    QString section = {};
};

inline void PrintTo(const FormulaCase &c, std::ostream *out) { *out << c.name; }

inline std::string caseName(const char *name)
{
    std::string out = name;
    for (char &c : out)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return out;
}

// Makes the calculation of a case on the page as a user does: the mode first (its change clears the
// page), then the grade, the size and the input, then the calculate button.
inline void calculate(const PageDriver &p, const FormulaCase &c)
{
    const FormulaControls &names = formulaControls(c.page);
    p.choose(names.mode, c.mode);
    if (c.grade >= 0)
        p.pick(names.grade, c.grade);
    if (c.item >= 0)
        p.pick(names.size, c.item);
    else
        p.type(names.size, c.typed);
    p.type(names.input, c.input);
    p.click(names.calc);
}
