#include "rails.h"

#include <metal/calculation/rails.h>
#include <metal/pattern/pattern_page.h>

namespace metal {

namespace {

const QString STypeCaption = QStringLiteral("Тип:");

// The two rail pages differ only in their components' names and their tables. Choosing another
// type starts a new calculation; the clear selects the header item, which calculates to its text.
PageDescription railPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = STypeCaption;
    page.calcCaption = SComputeButtonCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeHeader, ClearStep::Input, ClearStep::Result};
    page.on.sizeComboChange = pattern::resetInput;
    return page;
}

} // namespace

PageDescription railwayRailPage(const UnitWords &units)
{
    return railPage({.modeGroup = 31,
                     .sizeCaption = 176,
                     .sizeCombo = 40,
                     .inputCaption = 177,
                     .inputEdit = 62,
                     .inputUnit = 178,
                     .resultBox = 32,
                     .resultCaption = 179,
                     .resultEdit = 63,
                     .resultUnit = 180,
                     .calcButton = 63,
                     .clearButton = 64},
                    railwayRailCalculation(), units);
}

PageDescription craneRailPage(const UnitWords &units)
{
    return railPage({.modeGroup = 32,
                     .sizeCaption = 181,
                     .sizeCombo = 41,
                     .inputCaption = 182,
                     .inputEdit = 64,
                     .inputUnit = 183,
                     .resultBox = 33,
                     .resultCaption = 184,
                     .resultEdit = 65,
                     .resultUnit = 185,
                     .calcButton = 65,
                     .clearButton = 66},
                    craneRailCalculation(), units);
}

} // namespace metal
