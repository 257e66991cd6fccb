#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage41: the mass of a length of aluminium power cable by its cores, and back.
PageDescription aluminiumCablePage(const UnitWords &units);
// abcPage57: the same for copper power cable.
PageDescription copperCablePage(const UnitWords &units);

} // namespace metal
