#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage18: equal angles by flange width and thickness.
PageDescription equalAnglePage(const UnitWords &units);
// abcPage22: unequal angles by size and flange thickness.
PageDescription unequalAnglePage(const UnitWords &units);
// abcPage23: bent equal angles by flange width and thickness.
PageDescription bentAnglePage(const UnitWords &units);

} // namespace metal
