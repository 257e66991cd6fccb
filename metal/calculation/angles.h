#pragma once

#include "calculation.h"

namespace metal {

// What the angle pages compute: the mass of a length of angle and the length of a mass, by flange
// width (or size) and thickness.
// The equal angles' lists have no header items.
Calculation equalAngleCalculation();
// The thickness list's header item calculates to "Не выбрано".
Calculation unequalAngleCalculation();
Calculation bentAngleCalculation();
// The earlier edition's equal angles: the mass by length alone, of the widths up to 100 mm; anything
// else calculates to the no-choice text.
Calculation earlierEqualAngleCalculation();

} // namespace metal
