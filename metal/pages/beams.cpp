#include "beams.h"

#include <metal/calculation/beams.h>

namespace metal {

namespace {

const QString SBrandCaption = QStringLiteral("Марка:");
const QString SBeamNumberCaption = QStringLiteral("Номер балки:");
const QString SSeriesGroupCaption = QStringLiteral("СТО АСЧМ 20-93");

PageDescription beamPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    page.sizeCaption = SBeamNumberCaption;
    return page;
}

} // namespace

PageDescription additionalSeriesBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 2,
                                     .sizeCaption = 6,
                                     .sizeCombo = 2,
                                     .inputCaption = 8,
                                     .inputEdit = 3,
                                     .inputUnit = 9,
                                     .resultBox = 2,
                                     .resultCaption = 10,
                                     .resultEdit = 4,
                                     .resultUnit = 11,
                                     .calcButton = 4,
                                     .clearButton = 3},
                                    additionalSeriesBeamCalculation(), units);
    page.modeGroupCaption = SModeGroupCaption;
    page.sizeCaption = SBrandCaption;
    page.calcCaption = SComputeButtonCaption;
    return page;
}

PageDescription specialBeamPage(const UnitWords &units)
{
    return beamPage({.modeGroup = 1,
                     .sizeCaption = 1,
                     .sizeCombo = 1,
                     .inputCaption = 2,
                     .inputEdit = 1,
                     .inputUnit = 3,
                     .resultBox = 1,
                     .resultCaption = 4,
                     .resultEdit = 2,
                     .resultUnit = 5,
                     .calcButton = 2,
                     .clearButton = 1},
                    specialBeamCalculation(), units);
}

PageDescription seriesBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 4,
                                     .kindGroup = 3,
                                     .sizeCaption = 12,
                                     .sizeCombo = 3,
                                     .inputCaption = 13,
                                     .inputEdit = 5,
                                     .inputUnit = 14,
                                     .resultBox = 3,
                                     .resultCaption = 15,
                                     .resultEdit = 6,
                                     .resultUnit = 16,
                                     .calcButton = 7,
                                     .clearButton = 6},
                                    seriesBeamCalculation(), units);
    page.kindGroupCaption = SSeriesGroupCaption;
    page.sizeText = SNoSelection;
    // The series group stands at the top left, beside the mode group.
    Layout &at = page.layout;
    at.kindGroup = {24, 16, 153, 121};
    at.modeGroup = {184, 16, 145, 121};
    for (Place *below : {&at.sizeCaption, &at.sizeCombo, &at.inputCaption, &at.inputEdit, &at.inputUnit, &at.resultBox})
        below->top += 8;
    return page;
}

PageDescription hotRolledBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 5,
                                     .sizeCaption = 17,
                                     .sizeCombo = 4,
                                     .inputCaption = 18,
                                     .inputEdit = 7,
                                     .inputUnit = 19,
                                     .resultBox = 4,
                                     .resultCaption = 20,
                                     .resultEdit = 8,
                                     .resultUnit = 21,
                                     .calcButton = 9,
                                     .clearButton = 8},
                                    hotRolledBeamCalculation(), units);
    page.sizeText = SNoSelection;
    return page;
}

PageDescription parallelFlangeBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 6,
                                     .sizeCaption = 22,
                                     .sizeCombo = 5,
                                     .inputCaption = 23,
                                     .inputEdit = 9,
                                     .inputUnit = 24,
                                     .resultBox = 5,
                                     .resultCaption = 25,
                                     .resultEdit = 10,
                                     .resultUnit = 26,
                                     .calcButton = 10,
                                     .clearButton = 11},
                                    parallelFlangeBeamCalculation(), units);
    page.sizeText = SNoSelection;
    return page;
}

} // namespace metal
