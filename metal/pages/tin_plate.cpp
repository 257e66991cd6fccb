/*
 * Describes the tin plate page, which has no mode group. It has a sheet-size list, a fixed
 * thickness list and a sheet count that yields the mass in the result box; a hidden button writes
 * the area into a second, read-only box. The calculate handler first clicks that hidden button in
 * code, so the area is written before the mass. The clear and every thickness change also empty
 * the area field. A size change only rewrites the thickness list's visible text.
 */
#include "tin_plate.h"

#include <metal/calculation/tin_plate.h>
#include <metal/pattern/pattern_page.h>
#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SSheetSizeCaption = u"Размер листов, (мм)"_s;
const QString SThicknessCaption = u"Толщина"_s;
const QString SSheetCountCaption = u"Количество листов"_s;
const QString SAreaBoxCaption = u"Расчет площади :"_s;
const QString SSquareMetresPluralUnit = u"кв.метры"_s;
const QString SAreaButtonCaption = u"&Площадь"_s;
const QString SAreaButtonHint = u"Расчет площади"_s;
const QString SStandardCaption = u"ГОСТ 13345-85"_s;
const QString AreaButton = u"Button53"_s;
const QString AreaEdit = u"Edit51"_s;

// The hidden area button: the area of the sheets, whatever their thickness.
void Button53Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    // The area is computed from the size index and the typed sheet count alone. The thickness is
    // not passed, so every thickness gives the same area for the same size and count.
    page.component<platform::Edit>(AreaEdit)->setText(
        tinPlateArea(page.calculation(), c.sizeCombo->itemIndex(), c.inputEdit->text()));
}

// The area first, then the mass. The first size without a thickness shows the warning box
// between its two texts; any other size without one writes the no-choice text alone.
void Button51Click(PatternPage &page)
{
    // The button stays hidden, but clicking it in code still runs Button53Click, so the area is
    // refreshed on every calculation.
    page.component<platform::Button>(AreaButton)->clickInCode();
    const PageControls &c = page.controls();
    // Only size item 1 combined with the thickness header at index 0 takes this branch. The result
    // gets the not-selected text and the warning shows before the common calculation runs; for
    // example, size 2 with index 0 goes straight to calcButtonClick.
    if (c.sizeCombo->itemIndex() == 1 && c.subSizeCombo->itemIndex() == 0) {
        c.resultEdit->setText(SNotSelected);
        page.host().showNoDataWarning();
    }
    pattern::calcButtonClick(page);
}

void Button52Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    // The area field is emptied after the common clear, as the thickness change does.
    page.component<platform::Edit>(AreaEdit)->clear();
}

// Another size shows the thickness list's header text but keeps the thickness chosen.
void ComboBox32Change(PatternPage &page) { page.controls().subSizeCombo->setText(SNotSelected); }

void ComboBox33Change(PatternPage &page)
{
    page.component<platform::Edit>(AreaEdit)->clear();
    // Both outputs belonged to the old thickness; neither is recomputed until the next
    // calculation.
    page.controls().resultEdit->clear();
}

} // namespace

PageDescription tinPlatePage(const UnitWords &)
{
    PageDescription page{.calculation = tinPlateCalculation()};
    page.names = {{SizeCaption, 136},   {SizeCombo, 32},  {SubSizeCaption, 138}, {SubSizeCombo, 33},
                  {InputCaption, 141},  {InputEdit, 49},  {InputUnit, 143},      {ResultBox, 25},
                  {ResultCaption, 139}, {ResultEdit, 50}, {ResultUnit, 140},     {CalcButton, 51},
                  {ClearButton, 52}};
    // No ModeGroup entry in the names or the layout, matching the page without a mode.
    page.layout = {{SizeCaption, {24, 16}},          {SizeCombo, {24, 40, 121}},      {SubSizeCaption, {184, 16}},
                   {SubSizeCombo, {184, 40, 97}},    {InputCaption, {24, 80}},        {InputEdit, {24, 104, 65}},
                   {InputUnit, {96, 112}},           {ResultBox, {24, 232, 313, 81}}, {ResultCaption, {16, 24}},
                   {ResultEdit, {16, 44, 121}},      {ResultUnit, {152, 52}},         {CalcButton, {152, 336, 75, 25}},
                   {ClearButton, {240, 336, 75, 25}}};
    // No mode: the sheets' count gives their mass, and the captions never change.
    page.words = {SSheetCountCaption, SPiecesUnit, SMassBlankCaption, SKilogramsPluralUnit};
    page.sizeCaption = SSheetSizeCaption;
    page.subSizeCaption = SThicknessCaption;
    // The thickness list is fixed: its header and the thicknesses, which every size has.
    page.subSizeItems = {SNotSelected};
    // The thicknesses come from the rows of size 0 in the first table, in row order, after the
    // header. Item index 0 is therefore the header and index 1 the first thickness, which is what
    // Button51Click tests against.
    for (const PairRow &row : sizeTable(page.calculation, 0).rowsOf(0))
        page.subSizeItems << row.subSize.toString();
    page.resultReadOnly = true;
    // Only these three steps run on a clear, with SNotSelected as the text written back into the
    // lists.
    page.clear = {{ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Result}, SNotSelected};
    page.on.sizeComboChange = ComboBox32Change;
    page.on.subSizeComboChange = ComboBox33Change;
    page.on.calcButtonClick = Button51Click;
    page.on.clearButtonClick = Button52Click;
    // The area's label, edit and unit are children of GroupBox26, so their positions are relative
    // to that box, which sits between the input and the result box.
    page.extras = {
        {Extra::Label, u"Label137"_s, SMillimetresUnit, {288, 48}},
        {Extra::GroupBox, u"GroupBox26"_s, SAreaBoxCaption, {24, 144, 313, 81}},
        {.kind = Extra::Label,
         .name = u"Label144"_s,
         .text = SAreaCaptionWithoutColon,
         .at = {16, 24},
         .parent = u"GroupBox26"_s},
        {.kind = Extra::Edit,
         .name = AreaEdit,
         .text = {},
         .at = {16, 44, 121},
         .parent = u"GroupBox26"_s,
         .readOnly = true},
        {.kind = Extra::Label,
         .name = u"Label142"_s,
         .text = SSquareMetresPluralUnit,
         .at = {152, 52},
         .parent = u"GroupBox26"_s},
        {.kind = Extra::Button,
         .name = AreaButton,
         .text = SAreaButtonCaption,
         .at = {24, 336, 75, 25},
         .visible = false,
         .statusHint = SAreaButtonHint,
         .toolTip = SAreaButtonHint,
         .onClick = Button53Click},
        {.kind = Extra::Label, .name = u"Label255"_s, .text = SStandardCaption, .at = {24, 320}, .visible = false},
    };
    // The tab order skips the result and the area, which are read-only, and holds only the lists,
    // the count and the two buttons.
    page.tabOrder = {SizeCombo, SubSizeCombo, InputEdit, CalcButton, ClearButton};
    return page;
}

} // namespace metal
