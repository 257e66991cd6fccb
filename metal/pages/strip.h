#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Hot-rolled steel strip by width and thickness. A width picked from the list brings its
// thicknesses and clears the page; a calculation with neither chosen asks the user first.
PageDescription stripPage(const UnitWords &units);

} // namespace metal
