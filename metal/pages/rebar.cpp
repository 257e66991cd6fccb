#include "rebar.h"

#include <metal/calculation/rebar.h>

namespace metal {

using enum Role;

namespace {

const QString SNominalDiameterCaption = QStringLiteral("Номинальный диаметр в мм.:");

} // namespace

PageDescription rebarPage(const UnitWords &units)
{
    PageDescription page{.calculation = rebarCalculation()};
    page.names = {{ModeGroup, 11},  {SizeCaption, 52}, {SizeCombo, 11},  {InputCaption, 55},
                  {InputEdit, 20},  {InputUnit, 56},   {ResultBox, 10},  {ResultCaption, 53},
                  {ResultEdit, 19}, {ResultUnit, 54},  {CalcButton, 21}, {ClearButton, 22}};
    // The long size caption pushes the input to the right.
    Layout &at = page.layout;
    at[InputCaption].left = at[InputEdit].left = 184;
    at[InputUnit].left = 256;
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SNominalDiameterCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    return page;
}

} // namespace metal
