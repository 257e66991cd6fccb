#include "rebar.h"

#include <metal/calculation/rebar.h>

namespace metal {

namespace {

const QString SNominalDiameterCaption = QStringLiteral("Номинальный диаметр в мм.:");

} // namespace

PageDescription rebarPage(const UnitWords &units)
{
    PageDescription page{.calculation = rebarCalculation()};
    page.names = {.modeGroup = 11,
                  .sizeCaption = 52,
                  .sizeCombo = 11,
                  .inputCaption = 55,
                  .inputEdit = 20,
                  .inputUnit = 56,
                  .resultBox = 10,
                  .resultCaption = 53,
                  .resultEdit = 19,
                  .resultUnit = 54,
                  .calcButton = 21,
                  .clearButton = 22};
    // The long size caption pushes the input to the right.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 184;
    at.inputUnit.left = 256;
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SNominalDiameterCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    return page;
}

} // namespace metal
