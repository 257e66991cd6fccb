#pragma once

#include "calculation.h"

namespace metal {

// What the balls page computes: the mass of a number of steel balls and the number in a mass, in four
// significant digits held in double precision.
Calculation ballsCalculation();
// The earlier edition writes the result at once, unrounded, in the extended precision of the input.
Calculation earlierBallsCalculation();

} // namespace metal
