/*
 * Describes the aluminium and copper cable pages through one builder; the two differ only in
 * component numbers and table. Captions, button texts, result text and clearing are set in the
 * builder, and no unit labels are named, since the units stand in the captions.
 */
#include "cables.h"

#include <metal/calculation/cables.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SCableMassByLength = u"Расчет массы кабеля по длине"_s;
const QString SCableLengthByMass = u"Расчет длины кабеля по массе"_s;
const QString SCableSizeCaption = u"Сечение :"_s;
const QString SLengthInMetresCaption = u"Длина, м."_s;
const QString SMassInKilogramsCaption = u"Масса, кг."_s;

// The cable pages are twins: the pattern's steps with their units in the captions.
PageDescription cablePage(const ComponentNumbers &names, const Calculation &calculation)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.modeGroupCaption = SCalcConditionsCaption;
    page.modeItems = {SCableMassByLength, SCableLengthByMass};
    // No unit captions: the units stand in the captions.
    page.words = {SLengthInMetresCaption, {}, SMassInKilogramsCaption, {}};
    page.sizeCaption = SCableSizeCaption;
    // The size list opens on SChoice, the same text that clearingLists is given below.
    page.sizeText = SChoice;
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.resultText = u"0"_s;
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    // Among these pages, ModeClear::BeforeCaptions is set only here.
    page.modeClear = ModeClear::BeforeCaptions;
    page.clear = clearingLists(SChoice);
    return page;
}

} // namespace

// The units go unused because the captions carry them; the parameter keeps the shape that the
// catalog's patternPage template takes.
PageDescription aluminiumCablePage(const UnitWords &)
{
    // Ten roles are named, without InputUnit or ResultUnit, to match the empty unit words.
    return cablePage({{ModeGroup, 56},
                      {SizeCaption, 50},
                      {SizeCombo, 76},
                      {InputCaption, 123},
                      {InputEdit, 117},
                      {ResultBox, 56},
                      {ResultCaption, 347},
                      {ResultEdit, 118},
                      {CalcButton, 111},
                      {ClearButton, 77}},
                     aluminiumCableCalculation());
}

PageDescription copperCablePage(const UnitWords &)
{
    return cablePage({{ModeGroup, 57},
                      {SizeCaption, 348},
                      {SizeCombo, 77},
                      {InputCaption, 349},
                      {InputEdit, 119},
                      {ResultBox, 57},
                      {ResultCaption, 350},
                      {ResultEdit, 120},
                      {CalcButton, 113},
                      {ClearButton, 112}},
                     copperCableCalculation());
}

} // namespace metal
