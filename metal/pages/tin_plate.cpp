#include "tin_plate.h"

#include <metal/pattern/pattern_page.h>
#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/numbers.h>

#include <iterator>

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

// Square metres per sheet of each size, in list order.
constexpr long double sheetAreas[] = {
    0.4567L, 0.3664L, 0.4541L, 0.5176L, 0.5312L, 0.5676L, 0.5861L, 0.6503L, 0.4785L, 0.596L,  0.5011L,
    0.7397L, 0.5894L, 0.6946L, 0.7488L, 0.6009L, 0.688L,  0.7634L, 0.8227L, 0.9129L, 0.7317L,
};

// Kilograms per sheet of each size and thickness. The page computes no reverse, so the reverse
// factors are zero.
constexpr PairRow tinPlates[] = {
    {u"635x716", u"0,18", 0.644L, 0.0L},  {u"635x716", u"0,20", 0.717L, 0.0L},  {u"635x716", u"0,22", 0.79L, 0.0L},
    {u"635x716", u"0,25", 0.895L, 0.0L},  {u"635x716", u"0,28", 1.005L, 0.0L},  {u"635x716", u"0,32", 1.146L, 0.0L},
    {u"635x716", u"0,36", 1.292L, 0.0L},  {u"712x512", u"0,18", 0.518L, 0.0L},  {u"712x512", u"0,20", 0.575L, 0.0L},
    {u"712x512", u"0,22", 0.633L, 0.0L},  {u"712x512", u"0,25", 0.719L, 0.0L},  {u"712x512", u"0,28", 0.805L, 0.0L},
    {u"712x512", u"0,32", 0.92L, 0.0L},   {u"712x512", u"0,36", 1.035L, 0.0L},  {u"712x635", u"0,18", 0.642L, 0.0L},
    {u"712x635", u"0,20", 0.713L, 0.0L},  {u"712x635", u"0,22", 0.784L, 0.0L},  {u"712x635", u"0,25", 0.891L, 0.0L},
    {u"712x635", u"0,28", 0.998L, 0.0L},  {u"712x635", u"0,32", 1.141L, 0.0L},  {u"712x635", u"0,36", 1.283L, 0.0L},
    {u"712x724", u"0,18", 0.731L, 0.0L},  {u"712x724", u"0,20", 0.813L, 0.0L},  {u"712x724", u"0,22", 0.894L, 0.0L},
    {u"712x724", u"0,25", 1.016L, 0.0L},  {u"712x724", u"0,28", 1.138L, 0.0L},  {u"712x724", u"0,32", 1.3L, 0.0L},
    {u"712x724", u"0,36", 1.463L, 0.0L},  {u"712x743", u"0,18", 0.751L, 0.0L},  {u"712x743", u"0,20", 0.834L, 0.0L},
    {u"712x743", u"0,22", 0.917L, 0.0L},  {u"712x743", u"0,25", 1.042L, 0.0L},  {u"712x743", u"0,28", 1.168L, 0.0L},
    {u"712x743", u"0,32", 1.334L, 0.0L},  {u"712x743", u"0,36", 1.501L, 0.0L},  {u"712x794", u"0,18", 0.802L, 0.0L},
    {u"712x794", u"0,20", 0.891L, 0.0L},  {u"712x794", u"0,22", 0.98L, 0.0L},   {u"712x794", u"0,25", 1.114L, 0.0L},
    {u"712x794", u"0,28", 1.248L, 0.0L},  {u"712x794", u"0,32", 1.426L, 0.0L},  {u"712x794", u"0,36", 1.604L, 0.0L},
    {u"712x820", u"0,18", 0.828L, 0.0L},  {u"712x820", u"0,20", 0.92L, 0.0L},   {u"712x820", u"0,22", 1.012L, 0.0L},
    {u"712x820", u"0,25", 1.15L, 0.0L},   {u"712x820", u"0,28", 1.288L, 0.0L},  {u"712x820", u"0,32", 1.472L, 0.0L},
    {u"712x820", u"0,36", 1.656L, 0.0L},  {u"712x910", u"0,18", 0.919L, 0.0L},  {u"712x910", u"0,20", 1.021L, 0.0L},
    {u"712x910", u"0,22", 1.123L, 0.0L},  {u"712x910", u"0,25", 1.276L, 0.0L},  {u"712x910", u"0,28", 1.43L, 0.0L},
    {u"712x910", u"0,32", 1.634L, 0.0L},  {u"712x910", u"0,36", 1.838L, 0.0L},  {u"724x658", u"0,18", 0.676L, 0.0L},
    {u"724x658", u"0,20", 0.751L, 0.0L},  {u"724x658", u"0,22", 0.826L, 0.0L},  {u"724x658", u"0,25", 0.939L, 0.0L},
    {u"724x658", u"0,28", 1.052L, 0.0L},  {u"724x658", u"0,32", 1.202L, 0.0L},  {u"724x658", u"0,36", 1.352L, 0.0L},
    {u"724x820", u"0,18", 0.842L, 0.0L},  {u"724x820", u"0,20", 0.936L, 0.0L},  {u"724x820", u"0,22", 1.029L, 0.0L},
    {u"724x820", u"0,25", 1.17L, 0.0L},   {u"724x820", u"0,28", 1.31L, 0.0L},   {u"724x820", u"0,32", 1.497L, 0.0L},
    {u"724x820", u"0,36", 1.684L, 0.0L},  {u"770x648", u"0,18", 0.708L, 0.0L},  {u"770x648", u"0,20", 0.787L, 0.0L},
    {u"770x648", u"0,22", 0.865L, 0.0L},  {u"770x648", u"0,25", 0.983L, 0.0L},  {u"770x648", u"0,28", 1.101L, 0.0L},
    {u"770x648", u"0,32", 1.259L, 0.0L},  {u"770x648", u"0,36", 1.416L, 0.0L},  {u"810x910", u"0,18", 1.045L, 0.0L},
    {u"810x910", u"0,20", 1.161L, 0.0L},  {u"810x910", u"0,22", 1.277L, 0.0L},  {u"810x910", u"0,25", 1.452L, 0.0L},
    {u"810x910", u"0,28", 1.626L, 0.0L},  {u"810x910", u"0,32", 1.858L, 0.0L},  {u"810x910", u"0,36", 2.09L, 0.0L},
    {u"820x716", u"0,18", 0.833L, 0.0L},  {u"820x716", u"0,20", 0.925L, 0.0L},  {u"820x716", u"0,22", 1.018L, 0.0L},
    {u"820x716", u"0,25", 1.157L, 0.0L},  {u"820x716", u"0,28", 1.295L, 0.0L},  {u"820x716", u"0,32", 1.481L, 0.0L},
    {u"820x716", u"0,36", 1.666L, 0.0L},  {u"820x844", u"0,18", 0.981L, 0.0L},  {u"820x844", u"0,20", 1.091L, 0.0L},
    {u"820x844", u"0,22", 1.2L, 0.0L},    {u"820x844", u"0,25", 1.363L, 0.0L},  {u"820x844", u"0,28", 1.527L, 0.0L},
    {u"820x844", u"0,32", 1.745L, 0.0L},  {u"820x844", u"0,36", 1.963L, 0.0L},  {u"820x910", u"0,18", 1.058L, 0.0L},
    {u"820x910", u"0,20", 1.176L, 0.0L},  {u"820x910", u"0,22", 1.293L, 0.0L},  {u"820x910", u"0,25", 1.47L, 0.0L},
    {u"820x910", u"0,28", 1.646L, 0.0L},  {u"820x910", u"0,32", 1.881L, 0.0L},  {u"820x910", u"0,36", 2.116L, 0.0L},
    {u"836x716", u"0,18", 0.849L, 0.0L},  {u"836x716", u"0,20", 0.943L, 0.0L},  {u"836x716", u"0,22", 1.036L, 0.0L},
    {u"836x716", u"0,25", 1.179L, 0.0L},  {u"836x716", u"0,28", 1.321L, 0.0L},  {u"836x716", u"0,32", 1.509L, 0.0L},
    {u"836x716", u"0,36", 1.698L, 0.0L},  {u"836x820", u"0,18", 0.972L, 0.0L},  {u"836x820", u"0,20", 1.08L, 0.0L},
    {u"836x820", u"0,22", 1.188L, 0.0L},  {u"836x820", u"0,25", 1.35L, 0.0L},   {u"836x820", u"0,28", 1.512L, 0.0L},
    {u"836x820", u"0,32", 1.728L, 0.0L},  {u"836x820", u"0,36", 1.944L, 0.0L},  {u"836x910", u"0,18", 1.079L, 0.0L},
    {u"836x910", u"0,20", 1.199L, 0.0L},  {u"836x910", u"0,22", 1.318L, 0.0L},  {u"836x910", u"0,25", 1.498L, 0.0L},
    {u"836x910", u"0,28", 1.678L, 0.0L},  {u"836x910", u"0,32", 1.918L, 0.0L},  {u"836x910", u"0,36", 2.157L, 0.0L},
    {u"1000x820", u"0,18", 1.162L, 0.0L}, {u"1000x820", u"0,20", 1.292L, 0.0L}, {u"1000x820", u"0,22", 1.421L, 0.0L},
    {u"1000x820", u"0,25", 1.615L, 0.0L}, {u"1000x820", u"0,28", 1.808L, 0.0L}, {u"1000x820", u"0,32", 2.067L, 0.0L},
    {u"1000x820", u"0,36", 2.325L, 0.0L}, {u"1000x910", u"0,18", 1.29L, 0.0L},  {u"1000x910", u"0,20", 1.433L, 0.0L},
    {u"1000x910", u"0,22", 1.577L, 0.0L}, {u"1000x910", u"0,25", 1.792L, 0.0L}, {u"1000x910", u"0,28", 2.007L, 0.0L},
    {u"1000x910", u"0,32", 2.293L, 0.0L}, {u"1000x910", u"0,36", 2.58L, 0.0L},  {u"1024x712", u"0,18", 1.034L, 0.0L},
    {u"1024x712", u"0,20", 1.149L, 0.0L}, {u"1024x712", u"0,22", 1.264L, 0.0L}, {u"1024x712", u"0,25", 1.436L, 0.0L},
    {u"1024x712", u"0,28", 1.608L, 0.0L}, {u"1024x712", u"0,32", 1.838L, 0.0L}, {u"1024x712", u"0,36", 2.068L, 0.0L},
};

constexpr int Thicknesses = 7;
static_assert(std::size(tinPlates) == std::size(sheetAreas) * Thicknesses);

// The hidden area button: the area of the sheets, whatever their thickness.
void Button53Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    page.component<platform::Edit>(AreaEdit)->setText(
        tinPlateArea(page.description(), c.sizeCombo->itemIndex(), c.inputEdit->text()));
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
    PageDescription page;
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
    page.pairs = tinPlates;
    // The thickness list is fixed: its header and the thicknesses, which every size has.
    page.subSizeItems = {SNotSelected};
    for (const PairRow &row : sizeTable(page, 0).rowsOf(0))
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

QString tinPlateArea(const PageDescription &page, int sizePosition, const QString &count)
{
    const int size = sizeIndex(page, 0, sizePosition);
    if (size < 0)
        return SNoSelection;
    return resultText(page, platform::fp::mul(platform::parseInput(count), sheetAreas[size]));
}

} // namespace metal
