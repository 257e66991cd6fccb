#pragma once

#include "calculation.h"

namespace metal {

// What the steel tape page computes: the mass of a length of tape and the length of a mass, by width
// and thickness.
Calculation steelTapeCalculation();
// The earlier edition's width items end in a tab; the lists and results go by position alike.
Calculation earlierSteelTapeCalculation();

} // namespace metal
