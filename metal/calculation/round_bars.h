#pragma once

#include "calculation.h"

namespace metal {

// What the round bar page computes: the mass of running metres of bar and the metres of a mass, by
// diameter; the header item calculates to "Не выбрано".
Calculation roundBarCalculation();

} // namespace metal
