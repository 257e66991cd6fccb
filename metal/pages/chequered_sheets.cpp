/*
 * Builds the two chequered steel sheet pages, rhombic and lentil, from one shared description.
 * Each public builder passes its component numbers, the number of its millimetre label and its
 * calculation table to chequeredSheetPage. That helper fills in the modes, captions, input shift
 * and clear behaviour common to both. The rhombic page then makes its result read-only.
 */
#include "chequered_sheets.h"

#include <metal/calculation/chequered_sheets.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SSheetThicknessCaption = u"Толщина листа:"_s;

// The two sheet pages differ in their components' names, their tables and whether the result
// may be edited. The clear selects the header item, which calculates to its text.
PageDescription chequeredSheetPage(const ComponentNumbers &names, int unitCaption, const Calculation &calculation,
                                   const UnitWords &units)
{
    PageDescription page = clearFirstPage(calculation, areaWords(units));
    page.names = names;
    // The thickness list's unit pushes the input to the right.
    moveInput(page.layout, 168);
    // Mode 0 calculates mass from an area and mode 1 area from a mass, in the order of these
    // items.
    page.modeItems = {SMassByArea, SAreaByMass};
    page.sizeCaption = SSheetThicknessCaption;
    page.calcCaption = SComputeButtonCaption;
    page.clear = clearingToHeaders();
    // The thickness list's millimetre unit is an extra label named from unitCaption, so 44 gives
    // Label44 on the rhombic page and 159 gives Label159 on the lentil page, both placed at 128,
    // 176.
    page.extras = {{Extra::Label, u"Label%1"_s.arg(unitCaption), SMillimetresUnit, {128, 176}}};
    return page;
}

} // namespace

PageDescription rhombicSheetPage(const UnitWords &units)
{
    PageDescription page = chequeredSheetPage({{ModeGroup, 10},
                                               {SizeCaption, 43},
                                               {SizeCombo, 10},
                                               {InputCaption, 45},
                                               {InputEdit, 17},
                                               {InputUnit, 46},
                                               {ResultBox, 9},
                                               {ResultCaption, 47},
                                               {ResultEdit, 18},
                                               {ResultUnit, 48},
                                               {CalcButton, 19},
                                               {ClearButton, 20}},
                                              44, rhombicSheetCalculation(), units);
    // Only the rhombic page sets this; the lentil page returns the shared description unchanged.
    page.resultReadOnly = true;
    return page;
}

PageDescription lentilSheetPage(const UnitWords &units)
{
    return chequeredSheetPage({{ModeGroup, 28},
                               {SizeCaption, 158},
                               {SizeCombo, 37},
                               {InputCaption, 160},
                               {InputEdit, 56},
                               {InputUnit, 161},
                               {ResultBox, 29},
                               {ResultCaption, 162},
                               {ResultEdit, 57},
                               {ResultUnit, 163},
                               {CalcButton, 18},
                               {ClearButton, 58}},
                              159, lentilSheetCalculation(), units);
}

} // namespace metal
