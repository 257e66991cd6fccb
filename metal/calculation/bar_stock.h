#pragma once

#include "calculation.h"

namespace metal {

// What the bar stock pages compute: the mass of a length of square or round bar stock and the length
// of a mass, by side or diameter.
Calculation squareBarStockCalculation();
Calculation roundBarStockCalculation();

} // namespace metal
