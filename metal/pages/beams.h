#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// I-beams of the additional series.
PageDescription additionalSeriesBeamPage(const UnitWords &units);
// Special steel I-beams.
PageDescription specialBeamPage(const UnitWords &units);
// Hot-rolled I-beams of the five series of a standard; the series group refills the
// size list and names the series in the status line.
PageDescription seriesBeamPage(const UnitWords &units);
// Hot-rolled steel I-beams.
PageDescription hotRolledBeamPage(const UnitWords &units);
// Hot-rolled steel I-beams with parallel flange faces.
PageDescription parallelFlangeBeamPage(const UnitWords &units);

} // namespace metal
