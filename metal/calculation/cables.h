#pragma once

#include "calculation.h"

namespace metal {

// What the cable pages compute: the mass of a length of power cable by its cores, and the length of a
// mass by division, in five significant digits held in double precision.
Calculation aluminiumCableCalculation();
Calculation copperCableCalculation();

} // namespace metal
