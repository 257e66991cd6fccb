#pragma once

#include "calculation.h"

namespace metal {

// What the chequered sheet pages compute: the mass of an area of sheet and the area of a mass, by
// thickness; the header item calculates to "Не выбрано".
Calculation rhombicSheetCalculation();
Calculation lentilSheetCalculation();

} // namespace metal
