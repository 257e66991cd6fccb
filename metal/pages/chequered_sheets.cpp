#include "chequered_sheets.h"

#include <metal/calculation/chequered_sheets.h>

namespace metal {

namespace {

const QString SSheetThicknessCaption = QStringLiteral("Толщина листа:");

// The two sheet pages differ in their components' names, their tables and whether the result
// may be edited. The clear selects the header item, which calculates to its text.
PageDescription chequeredSheetPage(const ComponentNumbers &names, int unitCaption, const Calculation &calculation,
                                   const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    // The thickness list's unit pushes the input to the right.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 168;
    at.inputUnit.left = 240;
    page.modeItems = {SMassByArea, SAreaByMass};
    page.words = areaWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SSheetThicknessCaption;
    page.calcCaption = SComputeButtonCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeHeader, ClearStep::Input, ClearStep::Result};
    page.extras = {{Extra::Label, QStringLiteral("Label%1").arg(unitCaption), SMillimetresUnit, {128, 176}}};
    return page;
}

} // namespace

PageDescription rhombicSheetPage(const UnitWords &units)
{
    PageDescription page = chequeredSheetPage({.modeGroup = 10,
                                               .sizeCaption = 43,
                                               .sizeCombo = 10,
                                               .inputCaption = 45,
                                               .inputEdit = 17,
                                               .inputUnit = 46,
                                               .resultBox = 9,
                                               .resultCaption = 47,
                                               .resultEdit = 18,
                                               .resultUnit = 48,
                                               .calcButton = 19,
                                               .clearButton = 20},
                                              44, rhombicSheetCalculation(), units);
    page.resultReadOnly = true;
    return page;
}

PageDescription lentilSheetPage(const UnitWords &units)
{
    return chequeredSheetPage({.modeGroup = 28,
                               .sizeCaption = 158,
                               .sizeCombo = 37,
                               .inputCaption = 160,
                               .inputEdit = 56,
                               .inputUnit = 161,
                               .resultBox = 29,
                               .resultCaption = 162,
                               .resultEdit = 57,
                               .resultUnit = 163,
                               .calcButton = 18,
                               .clearButton = 58},
                              159, lentilSheetCalculation(), units);
}

} // namespace metal
