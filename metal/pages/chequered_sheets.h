#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage9: chequered steel sheet with a rhombic pattern, by thickness.
PageDescription rhombicSheetPage(const UnitWords &units);
// abcPage29: chequered steel sheet with a lentil pattern, by thickness.
PageDescription lentilSheetPage(const UnitWords &units);

} // namespace metal
