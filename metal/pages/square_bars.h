#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Ordinary square steel bars by side; a note tells the chosen side's precision class.
PageDescription ordinarySquarePage(const UnitWords &units);
// Calibrated square steel bars by side, with the same note.
PageDescription calibratedSquarePage(const UnitWords &units);

} // namespace metal
