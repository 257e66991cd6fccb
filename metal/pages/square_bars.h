#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage25: ordinary square steel bars by side; a note tells the chosen side's precision class.
PageDescription ordinarySquarePage(const UnitWords &units);
// abcPage26: calibrated square steel bars by side, with the same note.
PageDescription calibratedSquarePage(const UnitWords &units);

} // namespace metal
