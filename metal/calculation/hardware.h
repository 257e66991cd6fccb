#pragma once

#include "calculation.h"

namespace metal {

// What the hardware pages compute: the mass of a count of nails by diameter and length, or of nuts by
// thread diameter, and the count in a mass.
Calculation nailsCalculation();
Calculation steelNutCalculation();
Calculation brassNutCalculation();

// The nut pages' rules, whose factors are per thousand nuts: the mass of a count, and the count
// in a mass.
long double byMassPerThousand(long double count, const Factors &factors);
long double byReversePerThousand(long double mass, const Factors &factors);

} // namespace metal
