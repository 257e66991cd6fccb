#include "hexagon_bars.h"

#include <metal/calculation/hexagon_bars.h>

namespace metal {

namespace {

const QString SInscribedCircleCaption = QStringLiteral("Диаметр вписанной ");
const QString SInscribedCircleCaptionEnd = QStringLiteral("окружности, мм.");

} // namespace

PageDescription hexagonBarPage(const UnitWords &units)
{
    PageDescription page{.calculation = hexagonBarCalculation()};
    page.names = {.modeGroup = 8,
                  .sizeCaption = 32,
                  .sizeCombo = 7,
                  .inputCaption = 33,
                  .inputEdit = 13,
                  .inputUnit = 34,
                  .resultBox = 7,
                  .resultCaption = 35,
                  .resultEdit = 14,
                  .resultUnit = 36,
                  .calcButton = 15,
                  .clearButton = 14};
    page.layout = {.modeGroup = {24, 16, 297, 105},
                   .sizeCaption = {24, 128},
                   .sizeCombo = {32, 160, 89},
                   .inputCaption = {160, 136},
                   .inputEdit = {160, 160, 73},
                   .inputUnit = {240, 168},
                   .resultBox = {24, 200, 305, 105},
                   .resultCaption = {32, 32},
                   .resultEdit = {32, 56, 121},
                   .resultUnit = {168, 64},
                   .calcButton = {168, 328, 75, 25},
                   .clearButton = {256, 328, 75, 25}};
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    // The size caption's second line.
    page.sizeCaption = SInscribedCircleCaption;
    page.extras = {{Extra::Label, "Label51", SInscribedCircleCaptionEnd, {32, 144}}};
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,   Focus::InputEdit,
                     Focus::ResultEdit, Focus::ClearButton, Focus::CalcButton};
    return page;
}

} // namespace metal
