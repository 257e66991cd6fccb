#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// Hot-rolled hexagonal steel bars by the size across flats.
PageDescription hexagonBarPage(const UnitWords &units);

} // namespace metal
