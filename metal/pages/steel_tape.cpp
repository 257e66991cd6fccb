/*
 * Describes the steel tape page, built by hand rather than from a preset. It has width and
 * thickness lists, a two-item mode group, captions that carry fixed units, and two red scope lines
 * at the top. A clickable example designation writes its width and thickness into the two lists'
 * texts, disables the calculate button and shows a hidden lock notice. Only this page's clear
 * handler enables the button again and hides the notice, so the clear is the one way out of the
 * lock. The input edit empties itself each time it is entered.
 */
#include "steel_tape.h"

#include <metal/calculation/steel_tape.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SMassByLengthItem = u"Расчет массы по длине"_s;
const QString SLengthByMassItem = u"Расчет длины по массе"_s;
const QString SScopeFirstLine = u"Настоящий стандарт распространяется на стальную ленту "_s;
const QString SScopeSecondLine = u"шириной от 20 до 220 мм, толщиной от 1,2 до 5,0 мм"_s;
const QString SWidthCaption = u"Ширина, мм."_s;
const QString SThicknessCaption = u"при толщине, мм"_s;
const QString SExampleCaption = u"Пример обозначения:"_s;
const QString SExample = u"Лента 3,5 х 50 БСт2пс"_s;
const QString SExampleHint = u"Расшифровать обозначения"_s;
const QString SExampleWidth = u"50"_s;
const QString SExampleThickness = u"3.5"_s;
const QString SLockNotice = u"Расчет невозможен. Отмена режима-\"Очистить\""_s;
const QString SComputeCaption = u"Расчитать"_s;
const QString SLockNoticeName = u"Label245"_s;

// Shows the example's sizes (texts only) and locks the calculation until the page is cleared.
void Label244Click(PatternPage &page)
{
    const PageControls &c = page.controls();
    // Only the texts are written; no list item is chosen by index.
    c.sizeCombo->setText(SExampleWidth);
    c.subSizeCombo->setText(SExampleThickness);
    // Disabling the button is the lock itself; nothing on the page but Button5Click enables it
    // again.
    c.calcButton->setEnabled(false);
    page.component(SLockNoticeName)->show();
}

// The clear also lifts the example's lock.
void Button5Click(PatternPage &page)
{
    // The lock is lifted first, then the common clear runs, then the notice is hidden. After this,
    // a new click on the example can lock the page again.
    page.controls().calcButton->setEnabled(true);
    pattern::clearButtonClick(page);
    page.component(SLockNoticeName)->hide();
}

// Whatever was typed is discarded on entry, so every entry starts from an empty field.
void Edit77Enter(PatternPage &page) { page.controls().inputEdit->clear(); }

} // namespace

PageDescription steelTapePage(const UnitWords &)
{
    // Every caption, word list, clear rule and handler is set below, since no preset is used.
    PageDescription page{.calculation = steelTapeCalculation()};
    page.names = {{ModeGroup, 39},      {SizeCaption, 237},  {SizeCombo, 52},  {SubSizeCaption, 238},
                  {SubSizeCombo, 53},   {InputCaption, 242}, {InputEdit, 77},  {ResultBox, 39},
                  {ResultCaption, 241}, {ResultEdit, 76},    {CalcButton, 78}, {ClearButton, 5}};
    // The result's caption stands 4 pixels lower than designed, so that it clears the box's frame.
    page.layout = {{ModeGroup, {16, 48, 321, 81}}, {SizeCaption, {16, 136}},         {SizeCombo, {16, 152, 129}},
                   {SubSizeCaption, {192, 136}},   {SubSizeCombo, {192, 152, 145}},  {InputCaption, {120, 192}},
                   {InputEdit, {104, 208, 121}},   {ResultBox, {16, 240, 321, 73}},  {ResultCaption, {88, 20}},
                   {ResultEdit, {88, 36, 121}},    {CalcButton, {176, 336, 75, 25}}, {ClearButton, {256, 336, 75, 25}}};
    page.modeGroupCaption = SCalcConditionsCaption;
    // Index 0 computes the mass from a length, index 1 the length from a mass.
    page.modeItems = {SMassByLengthItem, SLengthByMassItem};
    // The captions carry their units, the same in every edition.
    page.words = {SLengthInMetres, {}, SMassInKilograms, {}};
    page.sizeCaption = SWidthCaption;
    page.subSizeCaption = SThicknessCaption;
    // The thickness list starts empty and is filled only by the width change handler.
    page.subSizeItems = {};
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.calcCaption = SComputeCaption;
    page.clearCaption = SClearButtonCaptionPlain;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clear = clearingLists(SNotSelected);
    // The example label and the lock notice share this family.
    const QString tahoma = u"Tahoma"_s;
    page.extras = {
        {.kind = Extra::Label,
         .name = u"Label235"_s,
         .text = SScopeFirstLine,
         .at = {24, 8},
         .color = Qt::red,
         .underline = true},
        {.kind = Extra::Label,
         .name = u"Label236"_s,
         .text = SScopeSecondLine,
         .at = {40, 24},
         .color = Qt::red,
         .underline = true},
        {Extra::Label, u"Label243"_s, SExampleCaption, {44, 176}},
        {.kind = Extra::Label,
         .name = u"Label244"_s,
         .text = SExample,
         .at = {160, 176},
         .color = Qt::red,
         .fontFamily = tahoma,
         .cursor = Qt::PointingHandCursor,
         .statusHint = SExampleHint,
         .toolTip = SExampleHint,
         .onClick = Label244Click},
        {.kind = Extra::Label,
         .name = SLockNoticeName,
         .text = SLockNotice,
         .at = {48, 320},
         .visible = false,
         .color = Qt::blue,
         .underline = true,
         .fontFamily = tahoma},
    };
    // Another width picked or typed: the thickness list shows no choice and, for a width, offers its
    // thicknesses. The width header selects the thickness header, writes the no-choice text and warns.
    page.on.sizeComboChange = pattern::refillSubSizesNotSelected;
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.on.clearButtonClick = Button5Click;
    page.on.inputEditEnter = Edit77Enter;
    // The tab order runs from the mode group through the lists to the result, with Clear before
    // Calculate, and ends at the input edit, although the input sits above the result box.
    page.tabOrder = {ModeGroup, SizeCombo, SubSizeCombo, ResultEdit, ClearButton, CalcButton, InputEdit};
    return page;
}

} // namespace metal
