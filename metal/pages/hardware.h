#pragma once

#include <metal/pattern/page_description.h>

namespace metal {

// abcPage28: construction nails by diameter and length.
PageDescription nailsPage(const UnitWords &units);
// abcPage49: steel nuts with coarse thread, by thread diameter.
PageDescription steelNutPage(const UnitWords &units);
// abcPage50: brass nuts with coarse thread, by thread diameter.
PageDescription brassNutPage(const UnitWords &units);

// The nut pages' rules, whose factors are per thousand nuts: the mass of a count, and the count
// in a mass.
long double byMassPerThousand(long double count, const Factors &factors);
long double byReversePerThousand(long double mass, const Factors &factors);

} // namespace metal
