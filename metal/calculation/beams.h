#pragma once

#include "calculation.h"

namespace metal {

// What the beam pages compute: the mass of a length of beam and the length of a mass, by the beam's
// number.
Calculation additionalSeriesBeamCalculation();
Calculation specialBeamCalculation();
// By the series of a standard, too.
Calculation seriesBeamCalculation();
Calculation hotRolledBeamCalculation();
Calculation parallelFlangeBeamCalculation();

} // namespace metal
