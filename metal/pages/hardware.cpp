/*
 * Describes the nails page and the steel and brass nut pages, which convert between a piece count
 * and a mass. The two nut pages come from nutPage and differ only in component numbers and table.
 * All three route their size list change to ComboBox35Change. That handler reaches the nails page
 * through the host, makes sure it is built, clears it and refills its length list, so a change in
 * any of these lists leaves the nails page fresh.
 */
#include "hardware.h"

#include <metal/calculation/hardware.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SPiecesWord = u"штук"_s;
const QString SNailDiameterCaption = u"Диаметр, мм."_s;
const QString SNailLengthCaption = u"Длина, мм"_s;
const QString SThreadDiameterCaption = u"Диаметр резьбы, мм."_s;

// The nails page's diameter change, which the nut pages' size lists raise too: whichever list
// raised it, it clears the nails page and offers the lengths of the nails diameter chosen there.
void ComboBox35Change(PatternPage &page)
{
    // With no nails page in the host the handler does nothing.
    PatternPage *nails = page.host().pageBuiltBy(nailsPage);
    if (!nails)
        return;
    // Building comes first because the clear and the refill below work on the page's controls.
    nails->ensureBuilt();
    pattern::clickClear(*nails);
    pattern::refillSubSizes(*nails);
}

// The two nut pages differ only in their components' names and their tables.
PageDescription nutPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesWord);
    page.designWords.mass = SMassBlankCaption;
    page.sizeCaption = SThreadDiameterCaption;
    page.sizeText = SYourChoice;
    page.resultReadOnly = true;
    // Switching mode clicks clear before the captions are rewritten, and the clear returns the
    // lists' text to SYourChoice.
    page.modeClear = ModeClear::BeforeCaptions;
    page.clear = clearingLists(SYourChoice);
    // ComboBox35 is the nails page's own size list, numbered 35 in nailsPage, so the nut pages
    // reuse the nails page's handler.
    page.on.sizeComboChange = ComboBox35Change;
    return page;
}

} // namespace

PageDescription nailsPage(const UnitWords &units)
{
    PageDescription page = clearFirstPage(nailsCalculation(), countWords(units, SPiecesWord));
    page.names = {{ModeGroup, 27},    {SizeCaption, 155},   {SizeCombo, 35},  {SubSizeCaption, 157},
                  {SubSizeCombo, 36}, {InputCaption, 156},  {InputEdit, 54},  {InputUnit, 152},
                  {ResultBox, 28},    {ResultCaption, 153}, {ResultEdit, 55}, {ResultUnit, 154},
                  {CalcButton, 56},   {ClearButton, 57}};
    // The diameter and length lists stand side by side at the same height, at 24 and 152, each 97
    // wide, with their captions 16 pixels above them.
    page.layout = {{SizeCaption, {24, 128}},       {SizeCombo, {24, 144, 97}},     {SubSizeCaption, {152, 128}},
                   {SubSizeCombo, {152, 144, 97}}, {InputCaption, {64, 192}},      {InputEdit, {136, 184, 73}},
                   {InputUnit, {216, 192}},        {ResultBox, {24, 224, 313, 97}}};
    page.modeItems = {SMassByCount, SCountByMass};
    page.designWords.mass = SMassBlankCaption;
    page.sizeCaption = SNailDiameterCaption;
    page.subSizeCaption = SNailLengthCaption;
    // The length list starts with no items and is filled by ComboBox35Change once a diameter is
    // chosen.
    page.subSizeItems = {};
    page.resultReadOnly = true;
    page.on.sizeComboChange = ComboBox35Change;
    // Choosing another length resets the input field.
    page.on.subSizeComboChange = pattern::resetInput;
    page.tabOrder = readingOrder();
    return page;
}

PageDescription steelNutPage(const UnitWords &units)
{
    return nutPage({{ModeGroup, 48},
                    {SizeCaption, 296},
                    {SizeCombo, 67},
                    {InputCaption, 298},
                    {InputEdit, 96},
                    {InputUnit, 299},
                    {ResultBox, 48},
                    {ResultCaption, 300},
                    {ResultEdit, 97},
                    {ResultUnit, 301},
                    {CalcButton, 95},
                    {ClearButton, 96}},
                   steelNutCalculation(), units);
}

PageDescription brassNutPage(const UnitWords &units)
{
    return nutPage({{ModeGroup, 50},
                    {SizeCaption, 306},
                    {SizeCombo, 69},
                    {InputCaption, 307},
                    {InputEdit, 100},
                    {InputUnit, 308},
                    {ResultBox, 50},
                    {ResultCaption, 309},
                    {ResultEdit, 101},
                    {ResultUnit, 310},
                    {CalcButton, 99},
                    {ClearButton, 100}},
                   brassNutCalculation(), units);
}

} // namespace metal
