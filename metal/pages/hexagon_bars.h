#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage7: hot-rolled hexagonal steel bars by the size across flats.
PageDescription hexagonBarPage(const UnitWords &units);

} // namespace metal
