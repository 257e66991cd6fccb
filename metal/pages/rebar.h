#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Reinforcing bars by nominal diameter.
PageDescription rebarPage(const UnitWords &units);

} // namespace metal
