#pragma once

#include <metal/pattern/calculation.h>

namespace metal {

// abcPage27: the area and the mass of a number of tin plate sheets of one size and thickness.
PageDescription tinPlatePage(const UnitWords &units);

// The area of `count` sheets of the size at a position of the page's size list, or SNoSelection
// for a position that is no size. Throws the conversion and arithmetic errors.
QString tinPlateArea(const PageDescription &page, int sizePosition, const QString &count);

} // namespace metal
