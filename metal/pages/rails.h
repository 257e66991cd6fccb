#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Railway rails by type.
PageDescription railwayRailPage(const UnitWords &units);
// Crane rails by type.
PageDescription craneRailPage(const UnitWords &units);

} // namespace metal
