#include "angles.h"

#include <metal/calculation/angles.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

namespace metal {

namespace {

const QString SFlangeWidthCaption = QStringLiteral("Ширина полки, мм.");
const QString SFlangeThicknessCaption = QStringLiteral("Толщина полки, мм.");

PageDescription anglePage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.layout = {.modeGroup = {16, 16, 321, 105},
                   .sizeCaption = {32, 128},
                   .sizeCombo = {24, 144, 113},
                   .subSizeCaption = {208, 128},
                   .subSizeCombo = {208, 144, 105},
                   .inputCaption = {88, 192},
                   .inputEdit = {136, 184, 73},
                   .inputUnit = {224, 192},
                   .resultBox = {32, 224, 321, 97},
                   .resultCaption = {24, 32},
                   .resultEdit = {24, 56, 121},
                   .resultUnit = {160, 64},
                   .calcButton = {152, 336, 75, 25},
                   .clearButton = {248, 336, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SFlangeWidthCaption;
    page.subSizeCaption = SFlangeThicknessCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::SubSizeCombo, Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

// The equal angles' width change empties the result and, for a chosen width, the thickness list
// with its text, before the thicknesses come in.
void ComboBox19Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.resultEdit->clear();
    if (sizeIndex(page.calculation(), 0, c.sizeCombo->itemIndex()) < 0)
        return;
    c.subSizeCombo->clearAll();
    pattern::refillSubSizes(page);
}

// The bent angles' size change first selects the thickness list's first item, whose text then
// stays shown over the new thicknesses.
void ComboBox28Change(PatternPage &page)
{
    page.controls().subSizeCombo->setItemIndex(0);
    pattern::refillSubSizes(page);
}

} // namespace

PageDescription equalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 18,
                                      .sizeCaption = 88,
                                      .sizeCombo = 19,
                                      .subSizeCaption = 87,
                                      .subSizeCombo = 18,
                                      .inputCaption = 89,
                                      .inputEdit = 33,
                                      .inputUnit = 90,
                                      .resultBox = 17,
                                      .resultCaption = 91,
                                      .resultEdit = 34,
                                      .resultUnit = 92,
                                      .calcButton = 35,
                                      .clearButton = 36},
                                     equalAngleCalculation(), units);
    page.on.sizeComboChange = ComboBox19Change;
    page.tabOrder = {Focus::ModeGroup,  Focus::SubSizeCombo, Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton,   Focus::ClearButton};
    return page;
}

PageDescription unequalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 22,
                                      .sizeCaption = 111,
                                      .sizeCombo = 26,
                                      .subSizeCaption = 112,
                                      .subSizeCombo = 27,
                                      .inputCaption = 113,
                                      .inputEdit = 41,
                                      .inputUnit = 114,
                                      .resultBox = 21,
                                      .resultCaption = 115,
                                      .resultEdit = 42,
                                      .resultUnit = 116,
                                      .calcButton = 43,
                                      .clearButton = 44},
                                     unequalAngleCalculation(), units);
    // The thicknesses come in when a size is picked, not when one is typed.
    page.on.sizeComboClick = pattern::refillSubSizes;
    page.on.sizeComboChange = {};
    return page;
}

PageDescription bentAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 23,
                                      .sizeCaption = 117,
                                      .sizeCombo = 28,
                                      .subSizeCaption = 118,
                                      .subSizeCombo = 29,
                                      .inputCaption = 119,
                                      .inputEdit = 43,
                                      .inputUnit = 120,
                                      .resultBox = 22,
                                      .resultCaption = 121,
                                      .resultEdit = 44,
                                      .resultUnit = 122,
                                      .calcButton = 45,
                                      .clearButton = 46},
                                     bentAngleCalculation(), units);
    page.on.sizeComboChange = ComboBox28Change;
    page.clearSteps = {ClearStep::SubSizeText, ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    return page;
}

} // namespace metal
