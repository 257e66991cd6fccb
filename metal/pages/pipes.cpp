#include "pipes.h"

#include <metal/calculation/pipes.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/radiogroup.h>

#include <QCheckBox>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SBoreCaption = u"Условный проход"_s;
const QString SKeepInputsCaption = u"Не изменять исходные данные расчета"_s;
const QString SKeepConditionsCaption = u"Не изменять условия расчета"_s;
const QString SNoWaterGasDiameter = u"0"_s;
const QString SNoSocketDiameter = u"0.0"_s;
const QString SCastIronGroupCaption = u"Труба чугунная"_s;
const QString SOuterSizeCaption = u"Наружний размер, мм"_s;
const QString SSquareWallCaption = u"Толщина стенки, мм"_s;
const QString SMassInTonnes = u"Масса, в тоннах"_s;
const QString SIndentedLengthInMetres = u"    Длина, в метрах"_s;
const QString SSquarePipeStandard = u"ГОСТ 8639-82"_s;

// The bores of the socket-jointed pipes as the list offers them before the first kind change.
const QStringList socketBoresAtStart = {SNotSelected, u"65"_s,  u"100"_s, u"150"_s,
                                        u"200"_s,     u"250"_s, u"300"_s, u"400"_s};

// The places of the water-gas page, on which the other pipe pages are laid out alike.
const Layout pipeLayout = {
    {ModeGroup, {24, 16, 321, 97}},   {SizeCaption, {32, 144}},         {SizeCombo, {32, 160, 97}},
    {SubSizeCaption, {184, 144}},     {SubSizeCombo, {184, 160, 97}},   {InputCaption, {184, 192}},
    {InputEdit, {184, 208, 65}},      {InputUnit, {256, 216}},          {ResultBox, {24, 240, 321, 89}},
    {ResultCaption, {48, 48}},        {ResultEdit, {88, 40, 121}},      {ResultUnit, {216, 48}},
    {CalcButton, {168, 336, 75, 25}}, {ClearButton, {256, 336, 75, 25}}};

Extra millimetres(const QString &name, const Place &at) { return {Extra::Label, name, SMillimetresUnit, at}; }

Extra redLabel(const QString &name, const QString &text, const Place &at)
{
    return {.kind = Extra::Label, .name = name, .text = text, .at = at, .color = Qt::red};
}

// A diameter change of the welded pipes: the wall list to its header item, the input back to "1",
// no result, and the walls of a chosen diameter offered.
void weldedDiameterChange(PatternPage &page)
{
    page.controls().subSizeCombo->setItemIndex(0);
    pattern::resetInput(page);
    pattern::refillSubSizes(page);
}

// The page pattern of the pipe pages measured by length: a size and its wall, the mode change
// clearing first.
PageDescription pipePage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    page.layout = pipeLayout;
    page.sizeCaption = SOuterDiameterCaption;
    page.subSizeCaption = SWallCaption;
    page.calcCaption = SComputeButtonCaption;
    page.clear = clearingToHeaders();
    page.tabOrder = readingOrder();
    return page;
}

// Water-gas pipes.

QLabel *waterGasDiameter(const PatternPage &page) { return page.component<QLabel>(u"Label228"_s); }
QCheckBox *keepInputsBox(const PatternPage &page) { return page.component<QCheckBox>(u"CheckBox1"_s); }

// The bore list's header item gives the no-choice text without the warning box.
void Button67Click(PatternPage &page)
{
    if (!pattern::answerSizeHeader(page))
        pattern::calcButtonClick(page);
}

// Both lists back at their header items, the input "1" and no outer diameter.
void resetWaterGasChoice(PatternPage &page)
{
    pattern::clearButtonClick(page);
    pattern::writeCaption(waterGasDiameter(page), SNoWaterGasDiameter);
}

// A bore change sends the wall list to its header item, shows the bore's outer diameter ("0" for
// the header item; a typed bore keeps the last one shown) and offers its walls. The keep-inputs
// box stays unchecked and disabled until a wall is picked.
void ComboBox43Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.subSizeCombo->setItemIndex(0);
    const int position = c.sizeCombo->itemIndex();
    if (position == 0)
        pattern::writeCaption(waterGasDiameter(page), SNoWaterGasDiameter);
    const int bore = sizeIndex(page.calculation(), 0, position);
    if (bore >= 0) {
        pattern::writeCaption(waterGasDiameter(page), waterGasOuterDiameter(bore));
        pattern::refillSubSizes(page);
    } else {
        c.subSizeCombo->setItems({SNoSelection});
    }
    keepInputsBox(page)->setChecked(false);
    keepInputsBox(page)->setEnabled(false);
}

void ComboBox42Change(PatternPage &page) { keepInputsBox(page)->setEnabled(true); }

void Button68Click(PatternPage &page)
{
    resetWaterGasChoice(page);
    keepInputsBox(page)->setChecked(false);
    keepInputsBox(page)->setEnabled(false);
    pattern::emptyResult(page);
}

// The mode change empties the result and, unless the inputs are to be kept, resets the choice. It
// writes the captions of the new mode either way, so that a length never stands under "Масса:".
void RadioGroup33Click(PatternPage &page)
{
    pattern::emptyResult(page);
    if (!keepInputsBox(page)->isChecked())
        resetWaterGasChoice(page);
    pattern::writeModeCaptions(page);
}

// Spiral-seam pipes.

QCheckBox *keepConditionsBox(const PatternPage &page) { return page.component<QCheckBox>(u"CheckBox2"_s); }

// The input stays while the check box asks to keep it.
void ComboBox47Change(PatternPage &page)
{
    if (keepConditionsBox(page)->isChecked())
        pattern::emptyResult(page);
    else
        pattern::resetInput(page);
}

void Button72Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    keepConditionsBox(page)->setChecked(false);
}

// Cast-iron pipes.

const QString socketDiameterLabels[] = {u"Label229"_s, u"Label230"_s, u"Label231"_s};

QLabel *socketDiameter(const PatternPage &page) { return page.component<QLabel>(u"Label231"_s); }

// The kind change shows "Не выбрано" in both lists, names the kind in the status line, shows the
// outer diameter for the socket-jointed pipes alone and offers the kind's bores. The input, the
// result and the walls stay.
void RadioGroup37Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.sizeCombo->setText(SNotSelected);
    c.subSizeCombo->setText(SNotSelected);
    pattern::writeCaption(socketDiameter(page), SNoSocketDiameter);
    page.host().setInfoText(page.statusText());
    const int kind = page.choice().kind;
    for (const QString &name : socketDiameterLabels)
        page.component(name)->setVisible(kind == 0);
    // The refilled list's header item reads otherwise than the designed one.
    QStringList bores = sizeItems(page.calculation(), kind);
    bores.front() = SNoSelection;
    c.sizeCombo->setItems(bores);
}

void ComboBox50Change(PatternPage &page)
{
    const Choice choice = page.choice();
    const int bore = sizeIndex(page.calculation(), choice.kind, choice.size);
    if (choice.kind == 0 && bore >= 0)
        pattern::writeCaption(socketDiameter(page), socketOuterDiameter(bore));
    pattern::refillSubSizesNotSelected(page);
}

void Button76Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    pattern::writeCaption(socketDiameter(page), SNoSocketDiameter);
}

// Square pipes.

// The clear may have emptied the wall list: the size list's header item writes its header text.
void Button83Click(PatternPage &page)
{
    if (pattern::answerSizeHeader(page, pattern::HeaderBy::Text))
        page.host().showNoDataWarning();
    else
        pattern::calcButtonClick(page);
}

// The clear empties the wall list, which the size change alone fills again.
void Button82Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.sizeCombo->setItemIndex(0);
    c.subSizeCombo->clearItems();
    c.subSizeCombo->setText(SNotSelected);
    pattern::emptyResult(page);
    c.inputEdit->setText(SDefaultInput);
}

// The two captions carry their units; the reverse mode takes tonnes.
void RadioGroup42Click(PatternPage &page)
{
    pattern::clickClear(page);
    const PageControls &c = page.controls();
    const int mode = c.modeGroup->itemIndex();
    pattern::writeCaption(c.inputCaption, mode == 0 ? SLengthInMetres : SMassInTonnes);
    pattern::writeCaption(c.resultCaption, mode == 1 ? SIndentedLengthInMetres : SMassInKilograms);
}

} // namespace

PageDescription waterGasPipePage(const UnitWords &units)
{
    PageDescription page = pipePage({{ModeGroup, 33},
                                     {SizeCaption, 186},
                                     {SizeCombo, 43},
                                     {SubSizeCaption, 188},
                                     {SubSizeCombo, 42},
                                     {InputCaption, 190},
                                     {InputEdit, 66},
                                     {InputUnit, 191},
                                     {ResultBox, 34},
                                     {ResultCaption, 192},
                                     {ResultEdit, 67},
                                     {ResultUnit, 193},
                                     {CalcButton, 67},
                                     {ClearButton, 68}},
                                    waterGasPipeCalculation(), units);
    page.sizeCaption = SBoreCaption;
    page.clear.steps = {ClearStep::SizeHeader, ClearStep::SubSizeHeader, ClearStep::Input};
    page.on.modeGroupClick = RadioGroup33Click;
    page.on.sizeComboChange = ComboBox43Change;
    page.on.subSizeComboChange = ComboBox42Change;
    page.on.calcButtonClick = Button67Click;
    page.on.clearButtonClick = Button68Click;
    page.extras = {
        {Extra::CheckBox, u"CheckBox1"_s, SKeepInputsCaption, {64, 120, 228, 17}},
        millimetres(u"Label187"_s, {136, 168}),
        millimetres(u"Label189"_s, {288, 168}),
        redLabel(u"Label226"_s, SOuterDiameterCaption, {32, 200}),
        {Extra::Label, u"Label228"_s, SNoWaterGasDiameter, {56, 216}},
        redLabel(u"Label227"_s, SMillimetresUnit, {88, 216}),
    };
    // The keep-inputs box comes last.
    page.tabOrder = {ModeGroup, SubSizeCombo, SizeCombo, InputEdit, ResultEdit, CalcButton, ClearButton};
    return page;
}

PageDescription spiralSeamPipePage(const UnitWords &units)
{
    PageDescription page = pipePage({{ModeGroup, 35},
                                     {SizeCaption, 202},
                                     {SizeCombo, 46},
                                     {SubSizeCaption, 203},
                                     {SubSizeCombo, 47},
                                     {InputCaption, 206},
                                     {InputEdit, 70},
                                     {InputUnit, 207},
                                     {ResultBox, 36},
                                     {ResultCaption, 208},
                                     {ResultEdit, 71},
                                     {ResultUnit, 209},
                                     {CalcButton, 71},
                                     {ClearButton, 72}},
                                    spiralSeamPipeCalculation(), units);
    page.on.sizeComboChange = weldedDiameterChange;
    page.on.subSizeComboChange = ComboBox47Change;
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.on.clearButtonClick = Button72Click;
    page.extras = {
        millimetres(u"Label204"_s, {136, 168}),
        millimetres(u"Label205"_s, {288, 168}),
        {.kind = Extra::CheckBox,
         .name = u"CheckBox2"_s,
         .text = SKeepConditionsCaption,
         .at = {48, 16, 209, 17},
         .parent = u"GroupBox36"_s},
    };
    return page;
}

PageDescription straightSeamPipePage(const UnitWords &units)
{
    PageDescription page = pipePage({{ModeGroup, 36},
                                     {SizeCaption, 216},
                                     {SizeCombo, 48},
                                     {SubSizeCaption, 217},
                                     {SubSizeCombo, 49},
                                     {InputCaption, 213},
                                     {InputEdit, 73},
                                     {InputUnit, 212},
                                     {ResultBox, 37},
                                     {ResultCaption, 210},
                                     {ResultEdit, 72},
                                     {ResultUnit, 211},
                                     {CalcButton, 74},
                                     {ClearButton, 73}},
                                    straightSeamPipeCalculation(), units);
    page.on.sizeComboChange = weldedDiameterChange;
    page.on.subSizeComboChange = pattern::resetInput;
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.extras = {millimetres(u"Label214"_s, {136, 168}), millimetres(u"Label215"_s, {288, 168})};
    return page;
}

PageDescription castIronPipePage(const UnitWords &units)
{
    PageDescription page = pipePage({{ModeGroup, 38},
                                     {KindGroup, 37},
                                     {SizeCaption, 218},
                                     {SizeCombo, 50},
                                     {SubSizeCaption, 220},
                                     {SubSizeCombo, 51},
                                     {InputCaption, 222},
                                     {InputEdit, 74},
                                     {InputUnit, 223},
                                     {ResultBox, 38},
                                     {ResultCaption, 224},
                                     {ResultEdit, 75},
                                     {ResultUnit, 225},
                                     {CalcButton, 75},
                                     {ClearButton, 76}},
                                    castIronPipeCalculation(), units);
    // The kind group stands beside the mode group.
    page.layout[KindGroup] = {16, 16, 201, 97};
    page.layout[ModeGroup] = {224, 16, 129, 97};
    page.kindGroupCaption = SCastIronGroupCaption;
    page.designSizeItems = socketBoresAtStart;
    page.sizeCaption = SBoreCaption;
    page.subSizeItems = {};
    page.on.kindGroupClick = RadioGroup37Click;
    page.on.sizeComboChange = ComboBox50Change;
    page.on.subSizeComboChange = pattern::emptyResult;
    page.on.clearButtonClick = Button76Click;
    page.extras = {
        millimetres(u"Label219"_s, {136, 168}),
        millimetres(u"Label221"_s, {288, 168}),
        redLabel(u"Label229"_s, SOuterDiameterCaption, {32, 200}),
        {Extra::Label, u"Label231"_s, SNoSocketDiameter, {56, 216}},
        redLabel(u"Label230"_s, SMillimetresUnit, {88, 216}),
    };
    page.tabOrder.prepend(KindGroup);
    return page;
}

PageDescription squarePipePage(const UnitWords &units)
{
    PageDescription page = pipePage({{ModeGroup, 42},
                                     {SizeCaption, 248},
                                     {SizeCombo, 55},
                                     {SubSizeCaption, 249},
                                     {SubSizeCombo, 56},
                                     {InputCaption, 250},
                                     {InputEdit, 83},
                                     {ResultBox, 41},
                                     {ResultCaption, 252},
                                     {ResultEdit, 84},
                                     {CalcButton, 83},
                                     {ClearButton, 82}},
                                    squarePipeCalculation(), units);
    // The captions carry their units; the result's stands above its field.
    page.layout[InputEdit].width = 97;
    page.layout[ResultCaption] = {88, 20};
    page.words = {SLengthInMetres, {}, SMassInKilograms, {}};
    page.designWords = {};
    page.sizeCaption = SOuterSizeCaption;
    page.subSizeCaption = SSquareWallCaption;
    page.subSizeItems = {};
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    page.on.modeGroupClick = RadioGroup42Click;
    page.on.sizeComboChange = pattern::refillSubSizesNotSelected;
    page.on.subSizeComboChange = pattern::emptyResult;
    page.on.calcButtonClick = Button83Click;
    page.on.clearButtonClick = Button82Click;
    page.extras = {{Extra::Label, u"Label254"_s, SSquarePipeStandard, {32, 120}}};
    return page;
}

} // namespace metal
