#include "tin_plate.h"

#include <metal/calculation/tin_plate.h>
#include <metal/pattern/pattern_page.h>
#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>

namespace metal {

namespace {

const QString SSheetSizeCaption = QStringLiteral("Размер листов, (мм)");
const QString SThicknessCaption = QStringLiteral("Толщина");
const QString SSheetCountCaption = QStringLiteral("Количество листов");
const QString SAreaBoxCaption = QStringLiteral("Расчет площади :");
const QString SSquareMetresPluralUnit = QStringLiteral("кв.метры");
const QString SAreaButtonCaption = QStringLiteral("&Площадь");
const QString SAreaButtonHint = QStringLiteral("Расчет площади");
const QString SStandardCaption = QStringLiteral("ГОСТ 13345-85");
const QString AreaButton = QStringLiteral("Button53");
const QString AreaEdit = QStringLiteral("Edit51");

// The hidden area button: the area of the sheets, whatever their thickness.
void Button53Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    page.component<platform::Edit>(AreaEdit)->setText(
        tinPlateArea(page.calculation(), c.sizeCombo->itemIndex(), c.inputEdit->text()));
}

// The area first, then the mass. The first size without a thickness shows the warning box
// between its two texts; any other size without one writes the no-choice text alone.
void Button51Click(PatternPage &page)
{
    page.component<platform::Button>(AreaButton)->clickInCode();
    const PageControls &c = page.controls();
    if (c.sizeCombo->itemIndex() == 1 && c.subSizeCombo->itemIndex() == 0) {
        c.resultEdit->setText(SNotSelected);
        page.host().showNoDataWarning();
    }
    pattern::calcButtonClick(page);
}

void Button52Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    page.component<platform::Edit>(AreaEdit)->clear();
}

// Another size shows the thickness list's header text but keeps the thickness chosen.
void ComboBox32Change(PatternPage &page) { page.controls().subSizeCombo->setText(SNotSelected); }

void ComboBox33Change(PatternPage &page)
{
    page.component<platform::Edit>(AreaEdit)->clear();
    page.controls().resultEdit->clear();
}

} // namespace

PageDescription tinPlatePage(const UnitWords &)
{
    PageDescription page{.calculation = tinPlateCalculation()};
    page.names = {.sizeCaption = 136,
                  .sizeCombo = 32,
                  .subSizeCaption = 138,
                  .subSizeCombo = 33,
                  .inputCaption = 141,
                  .inputEdit = 49,
                  .inputUnit = 143,
                  .resultBox = 25,
                  .resultCaption = 139,
                  .resultEdit = 50,
                  .resultUnit = 140,
                  .calcButton = 51,
                  .clearButton = 52};
    page.layout = {.sizeCaption = {24, 16},
                   .sizeCombo = {24, 40, 121},
                   .subSizeCaption = {184, 16},
                   .subSizeCombo = {184, 40, 97},
                   .inputCaption = {24, 80},
                   .inputEdit = {24, 104, 65},
                   .inputUnit = {96, 112},
                   .resultBox = {24, 232, 313, 81},
                   .resultCaption = {16, 24},
                   .resultEdit = {16, 44, 121},
                   .resultUnit = {152, 52},
                   .calcButton = {152, 336, 75, 25},
                   .clearButton = {240, 336, 75, 25}};
    // No mode: the sheets' count gives their mass, and the captions never change.
    page.words = {SSheetCountCaption, SPiecesUnit, SMassBlankCaption, SKilogramsPluralUnit};
    page.sizeCaption = SSheetSizeCaption;
    page.subSizeCaption = SThicknessCaption;
    // The thickness list is fixed: its header and the thicknesses, which every size has.
    page.subSizeItems = {SNotSelected};
    for (const PairRow &row : sizeTable(page.calculation, 0).rowsOf(0))
        page.subSizeItems << row.subSize.toString();
    page.resultReadOnly = true;
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Result};
    page.clearText = SNotSelected;
    page.on.sizeComboChange = ComboBox32Change;
    page.on.subSizeComboChange = ComboBox33Change;
    page.on.calcButtonClick = Button51Click;
    page.on.clearButtonClick = Button52Click;
    page.extras = {
        {Extra::Label, QStringLiteral("Label137"), SMillimetresUnit, {288, 48}},
        {Extra::GroupBox, QStringLiteral("GroupBox26"), SAreaBoxCaption, {24, 144, 313, 81}},
        {.kind = Extra::Label,
         .name = QStringLiteral("Label144"),
         .text = SAreaCaptionWithoutColon,
         .at = {16, 24},
         .parent = QStringLiteral("GroupBox26")},
        {.kind = Extra::Edit,
         .name = AreaEdit,
         .text = {},
         .at = {16, 44, 121},
         .parent = QStringLiteral("GroupBox26"),
         .readOnly = true},
        {.kind = Extra::Label,
         .name = QStringLiteral("Label142"),
         .text = SSquareMetresPluralUnit,
         .at = {152, 52},
         .parent = QStringLiteral("GroupBox26")},
        {.kind = Extra::Button,
         .name = AreaButton,
         .text = SAreaButtonCaption,
         .at = {24, 336, 75, 25},
         .visible = false,
         .statusHint = SAreaButtonHint,
         .toolTip = SAreaButtonHint,
         .onClick = Button53Click},
        {.kind = Extra::Label,
         .name = QStringLiteral("Label255"),
         .text = SStandardCaption,
         .at = {24, 320},
         .visible = false},
    };
    page.tabOrder = {Focus::SizeCombo, Focus::SubSizeCombo, Focus::InputEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace metal
