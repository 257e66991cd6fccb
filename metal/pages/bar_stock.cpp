#include "bar_stock.h"

#include <metal/calculation/bar_stock.h>
#include <metal/pattern/pattern_page.h>

namespace metal {

namespace {

const QString SSquareSideCaption = QStringLiteral("Сторона квадрата:");
const QString SRoundDiameterCaption = QStringLiteral("Диаметр круга:");

// The two bar stock pages differ in their names, their size captions and their tables. A new size,
// picked or typed, puts the input back to 1 and empties the result.
PageDescription barStockPage(const ComponentNumbers &names, const QString &sizeCaption, const Calculation &calculation,
                             const QString &sizeUnitName, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.layout = {.modeGroup = {24, 16, 321, 105},
                   .sizeCaption = {64, 144},
                   .sizeCombo = {56, 160, 89},
                   .inputCaption = {216, 144},
                   .inputEdit = {200, 160, 65},
                   .inputUnit = {272, 168},
                   .resultBox = {24, 208, 321, 105},
                   .resultCaption = {48, 64},
                   .resultEdit = {96, 56, 121},
                   .resultUnit = {232, 64},
                   .calcButton = {176, 328, 75, 25},
                   .clearButton = {264, 328, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = sizeCaption;
    page.extras = {{Extra::Label, sizeUnitName, SMillimetresUnit, {152, 168}}};
    page.calcCaption = SComputeButtonCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::Input, ClearStep::Result, ClearStep::SizeHeader};
    page.on.sizeComboChange = pattern::resetInput;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace

PageDescription squareBarStockPage(const UnitWords &units)
{
    return barStockPage({.modeGroup = 29,
                         .sizeCaption = 164,
                         .sizeCombo = 38,
                         .inputCaption = 166,
                         .inputEdit = 58,
                         .inputUnit = 167,
                         .resultBox = 30,
                         .resultCaption = 168,
                         .resultEdit = 59,
                         .resultUnit = 169,
                         .calcButton = 59,
                         .clearButton = 60},
                        SSquareSideCaption, squareBarStockCalculation(), "Label165", units);
}

PageDescription roundBarStockPage(const UnitWords &units)
{
    return barStockPage({.modeGroup = 30,
                         .sizeCaption = 170,
                         .sizeCombo = 39,
                         .inputCaption = 172,
                         .inputEdit = 60,
                         .inputUnit = 173,
                         .resultBox = 31,
                         .resultCaption = 174,
                         .resultEdit = 61,
                         .resultUnit = 175,
                         .calcButton = 61,
                         .clearButton = 62},
                        SRoundDiameterCaption, roundBarStockCalculation(), "Label171", units);
}

} // namespace metal
