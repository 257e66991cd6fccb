#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// The area and the mass of a number of tin plate sheets of one size and thickness.
PageDescription tinPlatePage(const UnitWords &units);

} // namespace metal
