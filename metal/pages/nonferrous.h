#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Drawn brass square bar.
PageDescription brassSquarePage(const UnitWords &units);
// Copper sheets and strips, by area, with a help for the area.
PageDescription copperSheetPage(const UnitWords &units);
// Copper round bar.
PageDescription copperRoundPage(const UnitWords &units);
// Brass round bar.
PageDescription brassRoundPage(const UnitWords &units);

} // namespace metal
