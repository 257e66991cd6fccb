#include "cables.h"

#include <metal/calculation/cables.h>

namespace metal {

namespace {

const QString SCableMassByLength = QStringLiteral("Расчет массы кабеля по длине");
const QString SCableLengthByMass = QStringLiteral("Расчет длины кабеля по массе");
const QString SCableSizeCaption = QStringLiteral("Сечение :");
const QString SLengthInMetresCaption = QStringLiteral("Длина, м.");
const QString SMassInKilogramsCaption = QStringLiteral("Масса, кг.");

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
    page.sizeText = SChoice;
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.resultText = QStringLiteral("0");
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SChoice;
    return page;
}

} // namespace

PageDescription aluminiumCablePage(const UnitWords &)
{
    return cablePage({.modeGroup = 56,
                      .sizeCaption = 50,
                      .sizeCombo = 76,
                      .inputCaption = 123,
                      .inputEdit = 117,
                      .resultBox = 56,
                      .resultCaption = 347,
                      .resultEdit = 118,
                      .calcButton = 111,
                      .clearButton = 77},
                     aluminiumCableCalculation());
}

PageDescription copperCablePage(const UnitWords &)
{
    return cablePage({.modeGroup = 57,
                      .sizeCaption = 348,
                      .sizeCombo = 77,
                      .inputCaption = 349,
                      .inputEdit = 119,
                      .resultBox = 57,
                      .resultCaption = 350,
                      .resultEdit = 120,
                      .calcButton = 113,
                      .clearButton = 112},
                     copperCableCalculation());
}

} // namespace metal
