#include "strip.h"

#include <metal/calculation/strip.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/boxes.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SStripWidthCaption = u"Ширина полосы,мм"_s;
const QString SNoChoiceMade = u"У Вас не сделан выбор!"_s;
const QString SErrorCaption = u"Error"_s;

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
    page.names = {{ModeGroup, 9},     {SizeCaption, 37}, {SizeCombo, 8},   {SubSizeCaption, 38}, {SubSizeCombo, 9},
                  {InputCaption, 39}, {InputEdit, 15},   {InputUnit, 40},  {ResultBox, 8},       {ResultCaption, 41},
                  {ResultEdit, 16},   {ResultUnit, 42},  {CalcButton, 17}, {ClearButton, 16}};
    page.layout = {{ModeGroup, {24, 16, 305, 105}},  {SizeCaption, {24, 136}},         {SizeCombo, {24, 160, 97}},
                   {SubSizeCaption, {168, 136}},     {SubSizeCombo, {168, 160, 105}},  {InputCaption, {24, 200}},
                   {InputEdit, {72, 192, 49}},       {InputUnit, {128, 200}},          {ResultBox, {24, 232, 313, 81}},
                   {ResultCaption, {32, 40}},        {ResultEdit, {80, 32, 121}},      {ResultUnit, {216, 40}},
                   {CalcButton, {160, 336, 75, 25}}, {ClearButton, {256, 336, 75, 25}}};
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    // The result caption until the first mode change.
    page.designWords.mass = SMassCaptionWithoutColon;
    page.sizeCaption = SStripWidthCaption;
    page.subSizeCaption = SStripThicknessCaption;
    page.subSizeItems = {};
    page.clear = clearingLists(SNotSelected);
    // The width header brings the thickness header alone; a typed width brings nothing.
    page.on.sizeComboClick = pattern::refillSubSizesOrHeader;
    page.on.sizeComboChange = ComboBox8Change;
    page.on.subSizeComboChange = ComboBox9Change;
    page.on.calcButtonClick = Button17Click;
    page.tabOrder = {ModeGroup, SizeCombo, SubSizeCombo, InputEdit, ResultEdit, ClearButton, CalcButton};
    return page;
}

} // namespace metal
