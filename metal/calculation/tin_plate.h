#pragma once

#include "calculation.h"

namespace metal {

// What the tin plate page computes: the mass of a number of sheets of one size and thickness.
Calculation tinPlateCalculation();

// The area of `count` sheets of the size at a position of the page's size list, or SNoSelection
// for a position that is no size. Throws the conversion and arithmetic errors.
QString tinPlateArea(const Calculation &page, int sizePosition, const QString &count);

} // namespace metal
