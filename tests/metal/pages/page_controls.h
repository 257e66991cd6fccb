#pragma once

#include "page_driver.h"

#include <QList>
#include <QString>
#include <algorithm>

// The names of the controls that a calculation touches, page by page, and where the sizes begin
// in the lists (after a header item, or at 0).
struct PageControls {
    int number;
    QString mode, size, subSize, input, result, calc, clear;
    int firstSize = 1;
    int firstSubSize = 1;
};

inline const QList<PageControls> &allPages()
{
    static const QList<PageControls> pages = {
        {1, "RadioGroup2", "ComboBox2", "", "Edit3", "Edit4", "Button4", "Button3"},
        {2, "RadioGroup1", "ComboBox1", "", "Edit1", "Edit2", "Button2", "Button1"},
        {3, "RadioGroup4", "ComboBox3", "", "Edit5", "Edit6", "Button7", "Button6"},
        {4, "RadioGroup5", "ComboBox4", "", "Edit7", "Edit8", "Button9", "Button8"},
        {5, "RadioGroup6", "ComboBox5", "", "Edit9", "Edit10", "Button10", "Button11"},
        {6, "RadioGroup7", "ComboBox6", "", "Edit11", "Edit12", "Button12", "Button13"},
        {11, "RadioGroup11", "ComboBox11", "", "Edit20", "Edit19", "Button21", "Button22"},
        {13, "RadioGroup14", "ComboBox14", "", "Edit25", "Edit26", "Button27", "Button28"},
        {15, "RadioGroup15", "ComboBox15", "", "Edit27", "Edit28", "Button29", "Button30"},
        {16, "RadioGroup16", "ComboBox16", "", "Edit29", "Edit30", "Button31", "Button32"},
        {17, "RadioGroup17", "ComboBox17", "", "Edit31", "Edit32", "Button33", "Button34"},
        {18, "RadioGroup18", "ComboBox19", "ComboBox18", "Edit33", "Edit34", "Button35", "Button36", 0, 0},
        {22, "RadioGroup22", "ComboBox26", "ComboBox27", "Edit41", "Edit42", "Button43", "Button44"},
        {23, "RadioGroup23", "ComboBox28", "ComboBox29", "Edit43", "Edit44", "Button45", "Button46"},
        {39, "RadioGroup39", "ComboBox52", "ComboBox53", "Edit77", "Edit76", "Button78", "Button5"},
    };
    return pages;
}

inline const PageControls &controlsOf(int number)
{
    const auto &pages = allPages();
    return *std::find_if(pages.begin(), pages.end(), [number](const PageControls &c) { return c.number == number; });
}

// Picks a size (and a second dimension, when given), types the input and calculates.
inline QString calculate(const PageDriver &p, const PageControls &c, int size, const QString &input, int subSize = -1)
{
    p.pick(c.size, size);
    if (subSize >= 0)
        p.pick(c.subSize, subSize);
    p.type(c.input, input);
    p.click(c.calc);
    return p.text(c.result);
}
