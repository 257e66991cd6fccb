#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Equal angles by flange width and thickness.
PageDescription equalAnglePage(const UnitWords &units);
// Unequal angles by size and flange thickness.
PageDescription unequalAnglePage(const UnitWords &units);
// Bent equal angles by flange width and thickness.
PageDescription bentAnglePage(const UnitWords &units);

} // namespace metal
