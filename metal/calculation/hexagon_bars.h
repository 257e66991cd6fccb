#pragma once

#include "calculation.h"

namespace metal {

// What the hexagon bar page computes: the mass of a length of bar and the length of a mass, by the
// size across flats.
Calculation hexagonBarCalculation();

} // namespace metal
