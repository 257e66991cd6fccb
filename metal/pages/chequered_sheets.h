#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Chequered steel sheet with a rhombic pattern, by thickness.
PageDescription rhombicSheetPage(const UnitWords &units);
// Chequered steel sheet with a lentil pattern, by thickness.
PageDescription lentilSheetPage(const UnitWords &units);

} // namespace metal
