#include "seamless.h"

#include <metal/calculation/seamless.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/combobox.h>
#include <platform/edit.h>

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace seamless {

namespace {

const QString SFirstNoteLine = u"Label233"_s;
const QString SSecondNoteLine = u"Label234"_s;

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
    PageDescription page = clearFirstPage(seamlessPipeCalculation(), lengthWords(units));
    page.names = {{ModeGroup, 34},    {SizeCaption, 194},   {SizeCombo, 44},  {SubSizeCaption, 196},
                  {SubSizeCombo, 45}, {InputCaption, 198},  {InputEdit, 68},  {InputUnit, 199},
                  {ResultBox, 35},    {ResultCaption, 200}, {ResultEdit, 69}, {ResultUnit, 201},
                  {CalcButton, 69},   {ClearButton, 70}};
    page.layout = {{ModeGroup, {24, 16, 321, 89}},   {SizeCaption, {32, 112}},         {SizeCombo, {32, 128, 97}},
                   {SubSizeCaption, {216, 112}},     {SubSizeCombo, {216, 128, 89}},   {InputCaption, {96, 224}},
                   {InputEdit, {144, 216, 65}},      {InputUnit, {216, 224}},          {ResultBox, {24, 248, 321, 73}},
                   {ResultCaption, {48, 40}},        {ResultEdit, {88, 32, 121}},      {ResultUnit, {216, 40}},
                   {CalcButton, {184, 336, 75, 25}}, {ClearButton, {272, 336, 75, 25}}};
    page.sizeCaption = SOuterDiameterCaption;
    page.subSizeCaption = SWallCaption;
    page.calcCaption = SComputeButtonCaption;
    page.clear = clearingToHeaders();
    page.on.sizeComboChange = ComboBox44Change;
    // A wall change starts the input afresh.
    page.on.subSizeComboChange = pattern::resetInput;
    // The header diameter selects the walls' header too and asks for data with the warning box.
    page.on.calcButtonClick = pattern::warnAtSizeHeader;
    page.extras = {
        {Extra::Label, u"Label195"_s, SMillimetresUnit, {136, 136}},
        {Extra::Label, u"Label197"_s, SMillimetresUnit, {312, 136}},
        {.kind = Extra::Label, .name = u"Label232"_s, .text = SNoteCaption, .at = {32, 168}, .color = Qt::red},
        {.kind = Extra::Label, .name = SFirstNoteLine, .text = sizeNote(-1).first, .at = {104, 168}, .visible = false},
        {.kind = Extra::Label, .name = SSecondNoteLine, .text = sizeNote(-1).second, .at = {32, 184}, .visible = false},
    };
    page.tabOrder = readingOrder();
    return page;
}

} // namespace metal
