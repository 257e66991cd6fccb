/*
 * Describes the two rail calculator pages as data. Each public function passes its own component
 * numbers and rail table to railPage, which starts from the clear-first length preset and adds the
 * type caption, the compute button's caption, clearing to the header items and an input reset on a
 * type change.
 */
#include "rails.h"

#include <metal/calculation/rails.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString STypeCaption = u"Тип:"_s;

// The two rail pages differ only in their components' names and their tables. Choosing another
// type starts a new calculation; the clear selects the header item, which calculates to its text.
PageDescription railPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    // clearFirstPage gives the mode change that clears before it writes its captions, and
    // lengthWords gives the length and mass captions in the edition's units.
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    page.sizeCaption = STypeCaption;
    page.calcCaption = SComputeButtonCaption;
    page.clear = clearingToHeaders();
    page.on.sizeComboChange = pattern::resetInput;
    return page;
}

} // namespace

PageDescription railwayRailPage(const UnitWords &units)
{
    // The serial numbers name the controls, such as ComboBox40 and Edit62. No second list is
    // numbered, so the page has one size list.
    return railPage({{ModeGroup, 31},
                     {SizeCaption, 176},
                     {SizeCombo, 40},
                     {InputCaption, 177},
                     {InputEdit, 62},
                     {InputUnit, 178},
                     {ResultBox, 32},
                     {ResultCaption, 179},
                     {ResultEdit, 63},
                     {ResultUnit, 180},
                     {CalcButton, 63},
                     {ClearButton, 64}},
                    railwayRailCalculation(), units);
}

PageDescription craneRailPage(const UnitWords &units)
{
    return railPage({{ModeGroup, 32},
                     {SizeCaption, 181},
                     {SizeCombo, 41},
                     {InputCaption, 182},
                     {InputEdit, 64},
                     {InputUnit, 183},
                     {ResultBox, 33},
                     {ResultCaption, 184},
                     {ResultEdit, 65},
                     {ResultUnit, 185},
                     {CalcButton, 65},
                     {ClearButton, 66}},
                    craneRailCalculation(), units);
}

} // namespace metal
