/*
 * Describes the three angle calculator pages on one shared base that adds a thickness list beside
 * the size list, then gives each page its component numbers, table and size-list reaction. A size
 * change on the equal angles always empties the result, and only for a size with a table row
 * clears and refills the thicknesses. The unequal angles refill only when a size is picked. The
 * bent angles select the first thickness and then refill.
 */
#include "angles.h"

#include <metal/calculation/angles.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SFlangeWidthCaption = u"Ширина полки, мм."_s;
const QString SFlangeThicknessCaption = u"Толщина полки, мм."_s;

// Starts from clearFirstPage's description for the calculation with the length words; the three
// public builders then change only handlers, tab order and clear steps.
PageDescription anglePage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    // The thickness caption and list sit at left 208, on the same rows as the size's, 128 and 144,
    // and the thickness list ends at 208+105=313, inside the mode group's right edge at
    // 16+321=337.
    page.layout = {{ModeGroup, {16, 16, 321, 105}},  {SizeCaption, {32, 128}},         {SizeCombo, {24, 144, 113}},
                   {SubSizeCaption, {208, 128}},     {SubSizeCombo, {208, 144, 105}},  {InputCaption, {88, 192}},
                   {InputEdit, {136, 184, 73}},      {InputUnit, {224, 192}},          {ResultBox, {32, 224, 321, 97}},
                   {ResultCaption, {24, 32}},        {ResultEdit, {24, 56, 121}},      {ResultUnit, {160, 64}},
                   {CalcButton, {152, 336, 75, 25}}, {ClearButton, {248, 336, 75, 25}}};
    page.sizeCaption = SFlangeWidthCaption;
    page.subSizeCaption = SFlangeThicknessCaption;
    // readingOrder() is the default here; the equal angles replace it, and the other two keep it.
    page.tabOrder = readingOrder();
    return page;
}

// The equal angles' width change empties the result and, for a chosen width, the thickness list
// with its text, before the thicknesses come in.
void ComboBox19Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    // The result is cleared before the index check, so even a size without a table row leaves no
    // stale result.
    c.resultEdit->clear();
    // When sizeIndex finds no row for the list's item index, the thickness list keeps its old
    // items and text.
    if (sizeIndex(page.calculation(), 0, c.sizeCombo->itemIndex()) < 0)
        return;
    // clearAll takes the shown text as well as the items, which the bent angles' handler keeps.
    c.subSizeCombo->clearAll();
    pattern::refillSubSizes(page);
}

// The bent angles' size change first selects the thickness list's first item, whose text then
// stays shown over the new thicknesses.
void ComboBox28Change(PatternPage &page)
{
    // Unlike the equal angles' handler, this one neither clears the result nor checks for a table
    // row.
    page.controls().subSizeCombo->setItemIndex(0);
    pattern::refillSubSizes(page);
}

} // namespace

PageDescription equalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({{ModeGroup, 18},
                                      {SizeCaption, 88},
                                      {SizeCombo, 19},
                                      {SubSizeCaption, 87},
                                      {SubSizeCombo, 18},
                                      {InputCaption, 89},
                                      {InputEdit, 33},
                                      {InputUnit, 90},
                                      {ResultBox, 17},
                                      {ResultCaption, 91},
                                      {ResultEdit, 34},
                                      {ResultUnit, 92},
                                      {CalcButton, 35},
                                      {ClearButton, 36}},
                                     equalAngleCalculation(), units);
    page.on.sizeComboChange = ComboBox19Change;
    // Tab goes to the thickness list before the size list, though the thickness list stands to its
    // right.
    page.tabOrder = {ModeGroup, SubSizeCombo, SizeCombo, InputEdit, ResultEdit, CalcButton, ClearButton};
    return page;
}

PageDescription unequalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({{ModeGroup, 22},
                                      {SizeCaption, 111},
                                      {SizeCombo, 26},
                                      {SubSizeCaption, 112},
                                      {SubSizeCombo, 27},
                                      {InputCaption, 113},
                                      {InputEdit, 41},
                                      {InputUnit, 114},
                                      {ResultBox, 21},
                                      {ResultCaption, 115},
                                      {ResultEdit, 42},
                                      {ResultUnit, 116},
                                      {CalcButton, 43},
                                      {ClearButton, 44}},
                                     unequalAngleCalculation(), units);
    // The thicknesses come in when a size is picked, not when one is typed.
    page.on.sizeComboClick = pattern::refillSubSizes;
    // Any change handler the base description carries is dropped, so typing into the size list
    // triggers nothing.
    page.on.sizeComboChange = {};
    return page;
}

PageDescription bentAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({{ModeGroup, 23},
                                      {SizeCaption, 117},
                                      {SizeCombo, 28},
                                      {SubSizeCaption, 118},
                                      {SubSizeCombo, 29},
                                      {InputCaption, 119},
                                      {InputEdit, 43},
                                      {InputUnit, 120},
                                      {ResultBox, 22},
                                      {ResultCaption, 121},
                                      {ResultEdit, 44},
                                      {ResultUnit, 122},
                                      {CalcButton, 45},
                                      {ClearButton, 46}},
                                     bentAngleCalculation(), units);
    page.on.sizeComboChange = ComboBox28Change;
    // Clearing empties the thickness text first, then the size text, input and result, replacing
    // the base's clear steps.
    page.clear.steps = {ClearStep::SubSizeText, ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    return page;
}

} // namespace metal
