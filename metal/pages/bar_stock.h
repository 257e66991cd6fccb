#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage30: square steel bar stock by side.
PageDescription squareBarStockPage(const UnitWords &units);
// abcPage31: round steel bar stock by diameter.
PageDescription roundBarStockPage(const UnitWords &units);

} // namespace metal
