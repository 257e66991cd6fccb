#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Construction nails by diameter and length.
PageDescription nailsPage(const UnitWords &units);
// Steel nuts with coarse thread, by thread diameter.
PageDescription steelNutPage(const UnitWords &units);
// Brass nuts with coarse thread, by thread diameter.
PageDescription brassNutPage(const UnitWords &units);

} // namespace metal
