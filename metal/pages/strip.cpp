#include "strip.h"

#include <metal/calculation/strip.h>
#include <metal/pattern/pattern_page.h>
#include <platform/boxes.h>
#include <platform/edit.h>

namespace metal {

namespace {

const QString SStripWidthCaption = QStringLiteral("Ширина полосы,мм");
const QString SNoChoiceMade = QStringLiteral("У Вас не сделан выбор!");
const QString SErrorCaption = QStringLiteral("Error");

// Every width change, picked or typed, clears the page.
void ComboBox8Change(PatternPage &page) { pattern::clickClear(page); }

void ComboBox9Change(PatternPage &page) { page.controls().inputEdit->setText(SDefaultInput); }

// Both headers chosen: the user confirms before the no-choice text is written, or closes the box
// and nothing happens.
void Button17Click(PatternPage &page)
{
    const Choice choice = page.choice();
    if (choice.size == 0 && choice.subSize == 0 && !platform::messageBoxes().showErrorYes(SErrorCaption, SNoChoiceMade))
        return;
    pattern::calcButtonClick(page);
}

} // namespace

PageDescription stripPage(const UnitWords &units)
{
    PageDescription page{.calculation = stripCalculation()};
    page.names = {.modeGroup = 9,
                  .sizeCaption = 37,
                  .sizeCombo = 8,
                  .subSizeCaption = 38,
                  .subSizeCombo = 9,
                  .inputCaption = 39,
                  .inputEdit = 15,
                  .inputUnit = 40,
                  .resultBox = 8,
                  .resultCaption = 41,
                  .resultEdit = 16,
                  .resultUnit = 42,
                  .calcButton = 17,
                  .clearButton = 16};
    page.layout = {.modeGroup = {24, 16, 305, 105},
                   .sizeCaption = {24, 136},
                   .sizeCombo = {24, 160, 97},
                   .subSizeCaption = {168, 136},
                   .subSizeCombo = {168, 160, 105},
                   .inputCaption = {24, 200},
                   .inputEdit = {72, 192, 49},
                   .inputUnit = {128, 200},
                   .resultBox = {24, 232, 313, 81},
                   .resultCaption = {32, 40},
                   .resultEdit = {80, 32, 121},
                   .resultUnit = {216, 40},
                   .calcButton = {160, 336, 75, 25},
                   .clearButton = {256, 336, 75, 25}};
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    // The result caption until the first mode change.
    page.designWords.mass = SMassCaptionWithoutColon;
    page.sizeCaption = SStripWidthCaption;
    page.subSizeCaption = SStripThicknessCaption;
    page.subSizeItems = {};
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    // The width header brings the thickness header alone; a typed width brings nothing.
    page.on.sizeComboClick = pattern::refillSubSizesOrHeader;
    page.on.sizeComboChange = ComboBox8Change;
    page.on.subSizeComboChange = ComboBox9Change;
    page.on.calcButtonClick = Button17Click;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,   Focus::SubSizeCombo, Focus::InputEdit,
                     Focus::ResultEdit, Focus::ClearButton, Focus::CalcButton};
    return page;
}

} // namespace metal
