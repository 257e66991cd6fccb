#pragma once

#include "calculation.h"

namespace metal {

// What the rebar page computes: the mass of a length of bar and the length of a mass, by nominal
// diameter.
Calculation rebarCalculation();

} // namespace metal
