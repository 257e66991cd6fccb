#include "hardware.h"

#include <metal/calculation/hardware.h>
#include <metal/pattern/pattern_page.h>

namespace metal {

namespace {

const QString SPiecesWord = QStringLiteral("штук");
const QString SNailDiameterCaption = QStringLiteral("Диаметр, мм.");
const QString SNailLengthCaption = QStringLiteral("Длина, мм");
const QString SThreadDiameterCaption = QStringLiteral("Диаметр резьбы, мм.");

// The nails page's diameter change, which the nut pages' size lists raise too: whichever list
// raised it, it clears the nails page and offers the lengths of the nails diameter chosen there.
void ComboBox35Change(PatternPage &page)
{
    PatternPage *nails = page.host().pageBuiltBy(nailsPage);
    if (!nails)
        return;
    nails->ensureBuilt();
    pattern::clickClear(*nails);
    pattern::refillSubSizes(*nails);
}

// The two nut pages differ only in their components' names and their tables.
PageDescription nutPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesWord);
    page.designWords.mass = SMassBlankCaption;
    page.sizeCaption = SThreadDiameterCaption;
    page.sizeText = SYourChoice;
    page.resultReadOnly = true;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SYourChoice;
    page.on.sizeComboChange = ComboBox35Change;
    return page;
}

} // namespace

PageDescription nailsPage(const UnitWords &units)
{
    PageDescription page{.calculation = nailsCalculation()};
    page.names = {.modeGroup = 27,
                  .sizeCaption = 155,
                  .sizeCombo = 35,
                  .subSizeCaption = 157,
                  .subSizeCombo = 36,
                  .inputCaption = 156,
                  .inputEdit = 54,
                  .inputUnit = 152,
                  .resultBox = 28,
                  .resultCaption = 153,
                  .resultEdit = 55,
                  .resultUnit = 154,
                  .calcButton = 56,
                  .clearButton = 57};
    page.layout = {.sizeCaption = {24, 128},
                   .sizeCombo = {24, 144, 97},
                   .subSizeCaption = {152, 128},
                   .subSizeCombo = {152, 144, 97},
                   .inputCaption = {64, 192},
                   .inputEdit = {136, 184, 73},
                   .inputUnit = {216, 192},
                   .resultBox = {24, 224, 313, 97}};
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesWord);
    page.designWords.mass = SMassBlankCaption;
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SNailDiameterCaption;
    page.subSizeCaption = SNailLengthCaption;
    page.subSizeItems = {};
    page.resultReadOnly = true;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.on.sizeComboChange = ComboBox35Change;
    page.on.subSizeComboChange = pattern::resetInput;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::SubSizeCombo, Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

PageDescription steelNutPage(const UnitWords &units)
{
    return nutPage({.modeGroup = 48,
                    .sizeCaption = 296,
                    .sizeCombo = 67,
                    .inputCaption = 298,
                    .inputEdit = 96,
                    .inputUnit = 299,
                    .resultBox = 48,
                    .resultCaption = 300,
                    .resultEdit = 97,
                    .resultUnit = 301,
                    .calcButton = 95,
                    .clearButton = 96},
                   steelNutCalculation(), units);
}

PageDescription brassNutPage(const UnitWords &units)
{
    return nutPage({.modeGroup = 50,
                    .sizeCaption = 306,
                    .sizeCombo = 69,
                    .inputCaption = 307,
                    .inputEdit = 100,
                    .inputUnit = 308,
                    .resultBox = 50,
                    .resultCaption = 309,
                    .resultEdit = 101,
                    .resultUnit = 310,
                    .calcButton = 99,
                    .clearButton = 100},
                   brassNutCalculation(), units);
}

} // namespace metal
