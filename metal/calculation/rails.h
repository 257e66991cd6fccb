#pragma once

#include "calculation.h"

namespace metal {

// What the rail pages compute: the mass of a length of rail and the length of a mass, by type; the
// header item calculates to "Не выбрано".
Calculation railwayRailCalculation();
Calculation craneRailCalculation();

} // namespace metal
