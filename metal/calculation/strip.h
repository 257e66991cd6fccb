#pragma once

#include "calculation.h"

namespace metal {

// What the strip page computes: the mass of a length of strip and the length of a mass, by width and
// thickness.
Calculation stripCalculation();

} // namespace metal
