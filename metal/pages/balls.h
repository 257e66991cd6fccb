#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage6: the mass of a number of steel balls and back.
PageDescription ballsPage(const UnitWords &units);

} // namespace metal
