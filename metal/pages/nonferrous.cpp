/*
 * Describes four non-ferrous pages: brass square and round bars, copper sheet and copper round
 * bar. The brass bars share brassBarPage, which adds a grade list and a millimetre size to a
 * formula page. The copper sheet page adds an area help made of extra controls that its handlers
 * find by name. Those handlers enable the help by mode, reset it on clear and fill the area field
 * from a length and a width. The copper round bar page rewrites its input caption after each mode
 * change, since it has no separate unit label.
 */
#include "nonferrous.h"

#include <metal/calculation/nonferrous.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SSizeCaption = u"Размер:"_s;
const QString SRunningLengthCaption = u"Длина, п.метр (ов)"_s;
const QString SMassInKilogramsCaption = u"Масса, кг"_s;
const QString SAreaHelpHint = u"Помощь в расчете площади  изделия"_s;
const QString SAreaHelpButtonHint = u"Расчитать площадь"_s;
const QString SHelpMetresUnit = u"метр(ов)"_s;

// The area help of the copper sheet page: length and width fields and the "=" button.
const QString SAreaHelpControls[] = {u"Edit82"_s, u"Edit87"_s, u"SpeedButton1"_s};

// The area help serves the mass by area only: the mode change enables it there and disables it for
// the area by mass, between the captions and the clear.
void RadioGroup41Click(PatternPage &page)
{
    pattern::writeModeCaptions(page);
    // Mode 0 is mass by area, the first of the page's mode items; any other index disables the
    // help.
    const bool byArea = page.choice().mode == 0;
    for (const QString &name : SAreaHelpControls)
        page.component(name)->setEnabled(byArea);
    pattern::clickClear(page);
}

// The clear resets the area help's length and width after the area, and the result last.
void Button81Click(PatternPage &page)
{
    // The pattern's clear comes first. The page's clear steps name only the size text and the
    // input, so the result is emptied here at the end.
    pattern::clearButtonClick(page);
    page.component<QLineEdit>(SAreaHelpControls[0])->setText(SDefaultInput);
    page.component<QLineEdit>(SAreaHelpControls[1])->setText(SDefaultInput);
    pattern::emptyResult(page);
}

// "=" writes the area of the length and width into the area field; it calculates no mass.
void SpeedButton1Click(PatternPage &page)
{
    // sheetArea works from the two help fields' texts, and resultText formats the area with this
    // page's calculation.
    const long double area = sheetArea(page.component<QLineEdit>(SAreaHelpControls[0])->text(),
                                       page.component<QLineEdit>(SAreaHelpControls[1])->text());
    // The area replaces the input, so the next calculation uses it; the mass itself still comes
    // only from the calculate button.
    page.controls().inputEdit->setText(resultText(page.calculation(), area));
}

// The copper round bar clears first; its input caption carries the unit, in its own words.
void RadioGroup44Click(PatternPage &page)
{
    // The pattern's handler runs first, with its clear and captions, so the caption written next
    // is the one that stays.
    pattern::modeGroupClick(page);
    // Mode 0 reads running metres and mode 1 kilograms.
    pattern::writeCaption(page.controls().inputCaption,
                          page.choice().mode == 0 ? SRunningLengthCaption : SMassInKilogramsCaption);
}

// The brass bars: a grade list, the size in mm beside the list, lengths in metres.
PageDescription brassBarPage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit,
                             const UnitWords &units)
{
    // sizeUnit is the number of the millimetre label beside the size list, for example 258 on the
    // square page and 279 on the round page.
    PageDescription page = formulaPage(names, calculation, sizeUnit, SMillimetresUnit);
    page.modeItems = {SMassByLength, SLengthByMassVariant};
    page.words = lengthWords(units);
    page.gradeCaption = SBrassGradeCaption;
    page.gradeText = SBrassGradeChoice;
    page.sizeCaption = SSizeCaption;
    return page;
}

} // namespace

PageDescription brassSquarePage(const UnitWords &units)
{
    PageDescription page = brassBarPage({{ModeGroup, 43},
                                         {GradeCaption, 256},
                                         {GradeCombo, 58},
                                         {SizeCaption, 257},
                                         {SizeCombo, 59},
                                         {InputCaption, 259},
                                         {InputEdit, 85},
                                         {InputUnit, 260},
                                         {ResultBox, 42},
                                         {ResultCaption, 261},
                                         {ResultEdit, 86},
                                         {ResultUnit, 262},
                                         {CalcButton, 84},
                                         {ClearButton, 85}},
                                        brassSquareCalculation(), 258, units);
    // Only the square page replaces the design mass unit; the round page keeps what brassBarPage
    // leaves.
    page.designWords.massUnit = SKilogramsPluralUnit;
    return page;
}

PageDescription copperSheetPage(const UnitWords &units)
{
    PageDescription page = formulaPage({{ModeGroup, 41},
                                        {SizeCaption, 263},
                                        {SizeCombo, 60},
                                        {InputCaption, 266},
                                        {InputEdit, 81},
                                        {InputUnit, 267},
                                        {ResultBox, 43},
                                        {ResultCaption, 264},
                                        {ResultEdit, 80},
                                        {ResultUnit, 265},
                                        {CalcButton, 86},
                                        {ClearButton, 81}},
                                       copperSheetCalculation());
    // The area help stands in a bevel between the mode group and the lists.
    page.layout[ModeGroup] = {24, 8, 305, 81};
    page.modeItems = {SMassByArea, SAreaByMass};
    page.words = areaWords(units);
    page.designWords = {SAreaCaptionWithoutColon, u"кв. метры"_s, SMassCaptionWithoutColon, SKilogramsPluralUnit};
    page.sizeCaption = SStripThicknessCaption;
    // The size list shows SNotSelected at the start and again after each clear.
    page.sizeText = page.clear.listText = SNotSelected;
    // The clear resets the size text and then the input, in that order; Button81Click empties the
    // result.
    page.clear.steps = {ClearStep::SizeText, ClearStep::Input};
    page.on.modeGroupClick = RadioGroup41Click;
    page.on.clearButtonClick = Button81Click;
    // The bevel spans 92 to 133, just under the mode group that now ends at 89. The help's labels,
    // fields and button sit inside it at tops from 101 to 106.
    page.extras = {
        {.kind = Extra::Bevel, .name = u"Bevel1"_s, .text = {}, .at = {24, 92, 313, 41}, .statusHint = SAreaHelpHint},
        {Extra::Label, u"Label268"_s, u"Длина"_s, {30, 106}},
        {Extra::Edit, u"Edit82"_s, SDefaultInput, {68, 102, 41}},
        {Extra::Label, u"Label269"_s, SHelpMetresUnit, {113, 106}},
        {Extra::Label, u"Label270"_s, u"Ширина"_s, {166, 106}},
        {Extra::Edit, u"Edit87"_s, SDefaultInput, {212, 102, 41}},
        {Extra::Label, u"Label271"_s, SHelpMetresUnit, {257, 106}},
        {.kind = Extra::ToolButton,
         .name = u"SpeedButton1"_s,
         .text = u"="_s,
         .at = {306, 101, 23, 22},
         .statusHint = SAreaHelpButtonHint,
         .toolTip = SAreaHelpButtonHint,
         .onClick = SpeedButton1Click},
    };
    return page;
}

PageDescription copperRoundPage(const UnitWords &units)
{
    PageDescription page = formulaPage({{ModeGroup, 44},
                                        {SizeCaption, 272},
                                        {SizeCombo, 61},
                                        {InputCaption, 275},
                                        {InputEdit, 89},
                                        {ResultBox, 44},
                                        {ResultCaption, 273},
                                        {ResultEdit, 88},
                                        {ResultUnit, 274},
                                        {CalcButton, 88},
                                        {ClearButton, 87}},
                                       copperRoundCalculation());
    page.modeGroupCaption = SModeGroupCaption;
    // This page has no InputUnit component, yet its words still carry the round-metre unit and
    // kilograms.
    page.words = {SLengthCaption, SRoundMetreUnit, SMassCaption, units.kilograms};
    page.designWords.measure = SRunningLengthCaption;
    page.sizeCaption = SDiameterDCaption;
    // Switching mode clears before the captions are rewritten, and RadioGroup44Click then replaces
    // the input caption.
    page.modeClear = ModeClear::BeforeCaptions;
    page.on.modeGroupClick = RadioGroup44Click;
    return page;
}

PageDescription brassRoundPage(const UnitWords &units)
{
    return brassBarPage({{ModeGroup, 45},
                         {GradeCaption, 282},
                         {GradeCombo, 63},
                         {SizeCaption, 278},
                         {SizeCombo, 62},
                         {InputCaption, 280},
                         {InputEdit, 91},
                         {InputUnit, 281},
                         {ResultBox, 45},
                         {ResultCaption, 276},
                         {ResultEdit, 90},
                         {ResultUnit, 277},
                         {CalcButton, 90},
                         {ClearButton, 89}},
                        brassRoundCalculation(), 279, units);
}

} // namespace metal
