#include "balls.h"

#include <metal/calculation/balls.h>

namespace metal {

namespace {

const QString SBallDiameterCaption = QStringLiteral("Номинальный диаметр, мм.:");

} // namespace

PageDescription ballsPage(const UnitWords &units)
{
    PageDescription page{.calculation = ballsCalculation()};
    page.names = {.modeGroup = 7,
                  .sizeCaption = 27,
                  .sizeCombo = 6,
                  .inputCaption = 28,
                  .inputEdit = 11,
                  .inputUnit = 29,
                  .resultBox = 6,
                  .resultCaption = 30,
                  .resultEdit = 12,
                  .resultUnit = 31,
                  .calcButton = 12,
                  .clearButton = 13};
    // The long size caption pushes the input to the right.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 184;
    at.inputUnit.left = 256;
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesUnit);
    page.sizeCaption = SBallDiameterCaption;
    return page;
}

} // namespace metal
