#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// The mass of a length of aluminium power cable by its cores, and back.
PageDescription aluminiumCablePage(const UnitWords &units);
// The same for copper power cable.
PageDescription copperCablePage(const UnitWords &units);

} // namespace metal
