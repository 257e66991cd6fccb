#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Hot-rolled round steel bars by diameter, measured in running metres of bar.
PageDescription roundBarPage(const UnitWords &units);

} // namespace metal
