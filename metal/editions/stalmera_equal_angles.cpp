#include "stalmera.h"

#include <metal/calculation/angles.h>
#include <metal/pages/angles.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

namespace {

// The width change writes the header text into the thickness list and empties the result before
// a chosen width (or the width list's header) brings its thicknesses; a typed width keeps them.
void ComboBox19Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.subSizeCombo->setText(SNoSelection);
    c.resultEdit->clear();
    pattern::refillSubSizesOrHeader(page);
}

} // namespace

PageDescription earlierEqualAnglePage(const UnitWords &units)
{
    PageDescription page = equalAnglePage(units);
    page.calculation = earlierEqualAngleCalculation();
    page.on.sizeComboChange = ComboBox19Change;
    return page;
}

} // namespace metal
