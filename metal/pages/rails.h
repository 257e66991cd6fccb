#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage32: railway rails by type.
PageDescription railwayRailPage(const UnitWords &units);
// abcPage33: crane rails by type.
PageDescription craneRailPage(const UnitWords &units);

} // namespace metal
