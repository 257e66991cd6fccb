#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// What the formula pages share: a size list without header item whose text is read as the size,
// the buttons' captions, the lists' design and clear text "Выбор", a clear of the lists (the grade
// list's design text first, on a page with grades), the input and the result; a page with grades
// shows its grade list between a lower mode group and the size list. `sizeUnit`, when not 0, is the
// number of the label with the size's unit beside the size list.
PageDescription formulaPage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit = 0,
                            const QString &sizeUnitText = {});

// Drawn brass square bar.
PageDescription brassSquarePage(const UnitWords &units);
// Copper sheets and strips, by area, with a help for the area.
PageDescription copperSheetPage(const UnitWords &units);
// Copper round bar.
PageDescription copperRoundPage(const UnitWords &units);
// Brass round bar.
PageDescription brassRoundPage(const UnitWords &units);

} // namespace metal
