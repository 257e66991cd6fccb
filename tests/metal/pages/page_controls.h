/*
 * Holds, for each page number, the names of the controls a calculation touches, and drives a
 * calculation through those names. `pageControls` builds the table once; `controlsOf` looks an
 * entry up by page number, and `allPages` collects a fixed set of entries. `calculate` picks the
 * sizes, types the input, clicks the calculate button and reads the result. `resultFor` chooses
 * the mode before doing the same, and `calculateFirst` fills in each page's first real positions
 * from `firstSize` and `firstSubSize`. Every helper takes a `PageDriver` for the page whose entry
 * it is given, so the names resolve on that page.
 */
#pragma once

#include "page_driver.h"

#include <QList>
#include <QString>
#include <algorithm>

// The names of the controls that a calculation touches, page by page, and where the sizes begin
// in the lists (after a header item, or at 0). A role the page lacks has no name.
struct PageControls {
    // The key that `controlsOf` matches on. It is not the entry's index in the table: some numbers
    // such as 10, 12, 14, 19 to 21 and 51 have no entry.
    int number;
    QString mode, size;
    QString subSize = {}; // none on a page with one list
    QString input, result, calc, clear;
    // Position of the first real size in the size list: 1 when position 0 is a header item, 0 when
    // the list starts directly with sizes. `calculateFirst` passes it on as the size to pick.
    int firstSize = 1;
    // The same for the second list; it is read only when `subSize` names a list.
    int firstSubSize = 1;
    QString kind = {};    // the kind group
    QString grade = {};   // the grade list
    QString section = {}; // the cross-section's field of a wire page that has one
};

// Every page's controls, by page number.
inline const QList<PageControls> &pageControls()
{
    // A function-local static, so the table is built on the first call and the returned reference
    // stays valid for the whole run. Positional entries fill number, mode, size, subSize, input,
    // result, calc, clear, firstSize and firstSubSize in that order. Page 18's trailing `0, 0`
    // therefore sets both first positions to 0, and a single trailing `0`, as on page 41, sets
    // only `firstSize`.
    static const QList<PageControls> pages = {
        {1, "RadioGroup2", "ComboBox2", "", "Edit3", "Edit4", "Button4", "Button3"},
        {2, "RadioGroup1", "ComboBox1", "", "Edit1", "Edit2", "Button2", "Button1"},
        {.number = 3,
         .mode = "RadioGroup4",
         .size = "ComboBox3",
         .input = "Edit5",
         .result = "Edit6",
         .calc = "Button7",
         .clear = "Button6",
         .kind = "RadioGroup3"},
        {4, "RadioGroup5", "ComboBox4", "", "Edit7", "Edit8", "Button9", "Button8"},
        {5, "RadioGroup6", "ComboBox5", "", "Edit9", "Edit10", "Button10", "Button11"},
        {6, "RadioGroup7", "ComboBox6", "", "Edit11", "Edit12", "Button12", "Button13"},
        {7, "RadioGroup8", "ComboBox7", "", "Edit13", "Edit14", "Button15", "Button14"},
        {8, "RadioGroup9", "ComboBox8", "ComboBox9", "Edit15", "Edit16", "Button17", "Button16"},
        {9, "RadioGroup10", "ComboBox10", "", "Edit17", "Edit18", "Button19", "Button20"},
        {11, "RadioGroup11", "ComboBox11", "", "Edit20", "Edit19", "Button21", "Button22"},
        {13, "RadioGroup14", "ComboBox14", "", "Edit25", "Edit26", "Button27", "Button28"},
        {15, "RadioGroup15", "ComboBox15", "", "Edit27", "Edit28", "Button29", "Button30"},
        {16, "RadioGroup16", "ComboBox16", "", "Edit29", "Edit30", "Button31", "Button32"},
        {17, "RadioGroup17", "ComboBox17", "", "Edit31", "Edit32", "Button33", "Button34"},
        {18, "RadioGroup18", "ComboBox19", "ComboBox18", "Edit33", "Edit34", "Button35", "Button36", 0, 0},
        {22, "RadioGroup22", "ComboBox26", "ComboBox27", "Edit41", "Edit42", "Button43", "Button44"},
        {23, "RadioGroup23", "ComboBox28", "ComboBox29", "Edit43", "Edit44", "Button45", "Button46"},
        {24, "RadioGroup24", "ComboBox30", "", "Edit45", "Edit46", "Button47", "Button48"},
        {25, "RadioGroup25", "ComboBox31", "", "Edit47", "Edit48", "Button49", "Button50"},
        {26, "RadioGroup26", "ComboBox34", "", "Edit53", "Edit52", "Button54", "Button55"},
        {27, "", "ComboBox32", "ComboBox33", "Edit49", "Edit50", "Button51", "Button52"},
        {28, "RadioGroup27", "ComboBox35", "ComboBox36", "Edit54", "Edit55", "Button56", "Button57"},
        {29, "RadioGroup28", "ComboBox37", "", "Edit56", "Edit57", "Button18", "Button58"},
        {30, "RadioGroup29", "ComboBox38", "", "Edit58", "Edit59", "Button59", "Button60"},
        {31, "RadioGroup30", "ComboBox39", "", "Edit60", "Edit61", "Button61", "Button62"},
        {32, "RadioGroup31", "ComboBox40", "", "Edit62", "Edit63", "Button63", "Button64"},
        {33, "RadioGroup32", "ComboBox41", "", "Edit64", "Edit65", "Button65", "Button66"},
        {34, "RadioGroup33", "ComboBox43", "ComboBox42", "Edit66", "Edit67", "Button67", "Button68"},
        {35, "RadioGroup34", "ComboBox44", "ComboBox45", "Edit68", "Edit69", "Button69", "Button70"},
        {36, "RadioGroup35", "ComboBox46", "ComboBox47", "Edit70", "Edit71", "Button71", "Button72"},
        {37, "RadioGroup36", "ComboBox48", "ComboBox49", "Edit73", "Edit72", "Button74", "Button73"},
        {.number = 38,
         .mode = "RadioGroup38",
         .size = "ComboBox50",
         .subSize = "ComboBox51",
         .input = "Edit74",
         .result = "Edit75",
         .calc = "Button75",
         .clear = "Button76",
         .kind = "RadioGroup37"},
        {39, "RadioGroup39", "ComboBox52", "ComboBox53", "Edit77", "Edit76", "Button78", "Button5"},
        {.number = 40,
         .mode = "RadioGroup40",
         .size = "ComboBox57",
         .input = "Edit78",
         .result = "Edit79",
         .calc = "Button80",
         .clear = "Button79",
         .firstSize = 0,
         .grade = "ComboBox54"},
        {41, "RadioGroup56", "ComboBox76", "", "Edit117", "Edit118", "Button111", "Button77", 0},
        {42, "RadioGroup42", "ComboBox55", "ComboBox56", "Edit83", "Edit84", "Button83", "Button82"},
        {.number = 43,
         .mode = "RadioGroup43",
         .size = "ComboBox59",
         .input = "Edit85",
         .result = "Edit86",
         .calc = "Button84",
         .clear = "Button85",
         .firstSize = 0,
         .grade = "ComboBox58"},
        {44, "RadioGroup41", "ComboBox60", "", "Edit81", "Edit80", "Button86", "Button81", 0},
        {45, "RadioGroup44", "ComboBox61", "", "Edit89", "Edit88", "Button88", "Button87", 0},
        {.number = 46,
         .mode = "RadioGroup45",
         .size = "ComboBox62",
         .input = "Edit91",
         .result = "Edit90",
         .calc = "Button90",
         .clear = "Button89",
         .firstSize = 0,
         .grade = "ComboBox63"},
        {47, "RadioGroup46", "ComboBox64", "", "Edit92", "Edit93", "Button92", "Button91", 0},
        {.number = 48,
         .mode = "RadioGroup47",
         .size = "ComboBox66",
         .input = "Edit95",
         .result = "Edit94",
         .calc = "Button94",
         .clear = "Button93",
         .firstSize = 0,
         .grade = "ComboBox65"},
        {49, "RadioGroup48", "ComboBox67", "", "Edit96", "Edit97", "Button95", "Button96"},
        {50, "RadioGroup50", "ComboBox69", "", "Edit100", "Edit101", "Button99", "Button100"},
        {.number = 52,
         .mode = "RadioGroup51",
         .size = "ComboBox70",
         .input = "Edit102",
         .result = "Edit103",
         .calc = "Button101",
         .clear = "Button102",
         .firstSize = 0,
         .section = "Edit104"},
        {.number = 53,
         .mode = "RadioGroup52",
         .size = "ComboBox71",
         .input = "Edit105",
         .result = "Edit106",
         .calc = "Button103",
         .clear = "Button104",
         .firstSize = 0,
         .section = "Edit107"},
        {.number = 54,
         .mode = "RadioGroup53",
         .size = "ComboBox72",
         .input = "Edit108",
         .result = "Edit109",
         .calc = "Button105",
         .clear = "Button106",
         .firstSize = 0,
         .section = "Edit110"},
        {.number = 55,
         .mode = "RadioGroup54",
         .size = "ComboBox73",
         .input = "Edit111",
         .result = "Edit112",
         .calc = "Button107",
         .clear = "Button108",
         .firstSize = 0,
         .grade = "ComboBox74",
         .section = "Edit113"},
        {.number = 56,
         .mode = "RadioGroup55",
         .size = "ComboBox75",
         .input = "Edit114",
         .result = "Edit115",
         .calc = "Button109",
         .clear = "Button110",
         .firstSize = 0,
         .section = "Edit116"},
        {57, "RadioGroup57", "ComboBox77", "", "Edit119", "Edit120", "Button113", "Button112", 0},
    };
    return pages;
}

// A linear search over the table. An unknown number records a non-fatal test failure but still
// returns a usable reference, the first entry (page 1), so the caller runs on without a dangling
// result. For example, `controlsOf(10)` fails the test and yields page 1's names.
inline const PageControls &controlsOf(int number)
{
    const auto &pages = pageControls();
    // If two entries shared a number, the first one in the table would win.
    const auto found =
        std::find_if(pages.begin(), pages.end(), [number](const PageControls &c) { return c.number == number; });
    if (found == pages.end())
        ADD_FAILURE() << "no controls of abcPage" << number;
    // The failure above does not stop the test, so a reference must still be returned on both
    // branches.
    return found == pages.end() ? pages.front() : *found;
}

// The pages on which the pattern's generic tests (pattern_test.cpp) hold.
inline QList<PageControls> allPages()
{
    QList<PageControls> pages;
    // Each number is looked up and its entry copied into the list; a number missing from the table
    // would fail through `controlsOf`.
    for (int number : {1, 2, 3, 4, 5, 6, 11, 13, 15, 16, 17, 18, 22, 23, 39})
        pages << controlsOf(number);
    return pages;
}

// Picks a size (none for -1: the list stays as it is) and a second dimension (when given), types the
// input and calculates.
inline QString calculate(const PageDriver &p, const PageControls &c, int size, const QString &input, int subSize = -1)
{
    if (size >= 0)
        p.pick(c.size, size);
    // On a page with one list `c.subSize` is empty, so callers pass -1 there to skip this pick.
    if (subSize >= 0)
        p.pick(c.subSize, subSize);
    // The input is typed after the picks because a list change puts the input back to 1. Typing
    // first would leave 1 in the input instead of the given text.
    p.type(c.input, input);
    // The result is read straight after the click. A failed calculation can leave the previous
    // result in place, so the text returned is not always new.
    p.click(c.calc);
    return p.text(c.result);
}

// The same in a mode, chosen first.
inline QString resultFor(const PageDriver &p, const PageControls &c, int mode, int size, const QString &input,
                         int subSize = -1)
{
    // The mode goes first because its change clears the page, putting the input back to 1 and
    // emptying the result. Choosing it after typing would undo the input.
    p.choose(c.mode, mode);
    return calculate(p, c, size, input, subSize);
}

// Calculates for an input with the first size and, on a page with two lists, its first second
// dimension.
inline QString calculateFirst(const PageDriver &p, const PageControls &c, const QString &input = "1")
{
    // The second dimension is picked only when the page has a second list. For example, page 18
    // calculates with size 0 and second dimension 0, page 8 with 1 and 1, and page 1 with size 1
    // and no second pick (-1).
    return calculate(p, c, c.firstSize, input, c.subSize.isEmpty() ? -1 : c.firstSubSize);
}
