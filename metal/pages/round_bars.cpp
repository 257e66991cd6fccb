#include "round_bars.h"

#include <metal/calculation/round_bars.h>

namespace metal {

namespace {} // namespace

PageDescription roundBarPage(const UnitWords &units)
{
    PageDescription page{.calculation = roundBarCalculation()};
    page.names = {.modeGroup = 24,
                  .sizeCaption = 124,
                  .sizeCombo = 30,
                  .inputCaption = 129,
                  .inputEdit = 45,
                  .inputUnit = 126,
                  .resultBox = 23,
                  .resultCaption = 127,
                  .resultEdit = 46,
                  .resultUnit = 128,
                  .calcButton = 47,
                  .clearButton = 48};
    page.layout = {.modeGroup = {16, 16, 329, 105},
                   .sizeCaption = {64, 136},
                   .sizeCombo = {56, 160, 89},
                   .inputCaption = {192, 136},
                   .inputEdit = {176, 160, 65},
                   .inputUnit = {256, 168},
                   .resultBox = {16, 208, 329, 113},
                   .resultCaption = {24, 32},
                   .resultEdit = {24, 56, 121},
                   .resultUnit = {160, 64},
                   .calcButton = {176, 336, 75, 25},
                   .clearButton = {264, 336, 75, 25}};
    page.words = {SLengthCaption, SRoundMetreUnit, SMassCaption, units.kilograms};
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SDiameterDCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::SizeCombo,  Focus::ModeGroup,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace metal
