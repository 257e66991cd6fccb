#pragma once

#include "calculation.h"

namespace metal {

// What the square bar pages compute: the mass of a length of bar and the length of a mass, by side;
// the header item calculates to "Не выбрано". A side marked with a star is of higher precision.
Calculation ordinarySquareCalculation();
Calculation calibratedSquareCalculation();

} // namespace metal
