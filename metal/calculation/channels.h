#pragma once

#include "calculation.h"

namespace metal {

// What the channel pages compute: the mass of a length of channel and the length of a mass, by the
// channel's number.
Calculation slopedChannelCalculation();
Calculation parallelChannelCalculation();
Calculation automotiveChannelCalculation();
Calculation wagonChannelCalculation();

} // namespace metal
