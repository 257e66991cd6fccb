#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Square steel bar stock by side.
PageDescription squareBarStockPage(const UnitWords &units);
// Round steel bar stock by diameter.
PageDescription roundBarStockPage(const UnitWords &units);

} // namespace metal
