#include "seamless.h"

#include <metal/calculation/seamless.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

#include <QLabel>

namespace metal {

namespace seamless {

namespace {

const QString SFirstNoteLine = QStringLiteral("Label233");
const QString SSecondNoteLine = QStringLiteral("Label234");

// The diameter change: the note's lines, hidden until the first diameter is chosen, show from now
// on.
void ComboBox44Change(PatternPage &page)
{
    page.component(SFirstNoteLine)->show();
    page.component(SSecondNoteLine)->show();
    followDiameter(page);
}

} // namespace

// The wall list first shows its first item, whose text stays over the new walls; the header
// diameter leaves only the walls' header, and no diameter the walls as they are.
void followDiameter(PatternPage &page)
{
    const PageControls &c = page.controls();
    const SizeNote &note = sizeNote(c.sizeCombo->itemIndex());
    pattern::writeCaption(page.component<QLabel>(SSecondNoteLine), note.second);
    pattern::writeCaption(page.component<QLabel>(SFirstNoteLine), note.first);
    c.resultEdit->clear();
    c.subSizeCombo->setItemIndex(0);
    pattern::refillSubSizesOrHeader(page);
}

} // namespace seamless

PageDescription seamlessPipePage(const UnitWords &units)
{
    using namespace seamless;
    PageDescription page{.calculation = seamlessPipeCalculation()};
    page.names = {.modeGroup = 34,
                  .sizeCaption = 194,
                  .sizeCombo = 44,
                  .subSizeCaption = 196,
                  .subSizeCombo = 45,
                  .inputCaption = 198,
                  .inputEdit = 68,
                  .inputUnit = 199,
                  .resultBox = 35,
                  .resultCaption = 200,
                  .resultEdit = 69,
                  .resultUnit = 201,
                  .calcButton = 69,
                  .clearButton = 70};
    page.layout = {.modeGroup = {24, 16, 321, 89},
                   .sizeCaption = {32, 112},
                   .sizeCombo = {32, 128, 97},
                   .subSizeCaption = {216, 112},
                   .subSizeCombo = {216, 128, 89},
                   .inputCaption = {96, 224},
                   .inputEdit = {144, 216, 65},
                   .inputUnit = {216, 224},
                   .resultBox = {24, 248, 321, 73},
                   .resultCaption = {48, 40},
                   .resultEdit = {88, 32, 121},
                   .resultUnit = {216, 40},
                   .calcButton = {184, 336, 75, 25},
                   .clearButton = {272, 336, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SOuterDiameterCaption;
    page.subSizeCaption = SWallCaption;
    page.calcCaption = SComputeButtonCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeHeader, ClearStep::SubSizeHeader, ClearStep::Input, ClearStep::Result};
    page.on.sizeComboChange = ComboBox44Change;
    // A wall change starts the input afresh.
    page.on.subSizeComboChange = pattern::resetInput;
    // The header diameter selects the walls' header too and asks for data with the warning box.
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.extras = {
        {Extra::Label, "Label195", SMillimetresUnit, {136, 136}},
        {Extra::Label, "Label197", SMillimetresUnit, {312, 136}},
        {.kind = Extra::Label, .name = "Label232", .text = SNoteCaption, .at = {32, 168}, .color = Qt::red},
        {.kind = Extra::Label, .name = SFirstNoteLine, .text = sizeNote(-1).first, .at = {104, 168}, .visible = false},
        {.kind = Extra::Label, .name = SSecondNoteLine, .text = sizeNote(-1).second, .at = {32, 184}, .visible = false},
    };
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::SubSizeCombo, Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace metal
