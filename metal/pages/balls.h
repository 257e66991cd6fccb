#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// The mass of a number of steel balls and back.
PageDescription ballsPage(const UnitWords &units);

} // namespace metal
