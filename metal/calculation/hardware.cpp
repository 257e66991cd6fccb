/*
 * Holds the factor tables of the nail and nut pages and the two rules the nut pages use. The nail
 * table is two-level: its rows are grouped by diameter with one length each, so the second list is
 * refilled with lengths and the factors are per nail. The nut tables are one-level, keyed by
 * thread diameter, and their factors are per thousand nuts, which byMassPerThousand and
 * byReversePerThousand scale to single nuts.
 */
#include "hardware.h"

#include <platform/numbers.h>

namespace metal {

namespace {

// Kilograms per nail and nails per kilogram of each diameter and length.
constexpr PairRow nails[] = {
    {u"1,2", u"20", 0.000183L, 5464.48L}, {u"1,2", u"25", 0.000219L, 4566.21L}, {u"1,4", u"25", 0.000302L, 3311.26L},
    {u"1,4", u"32", 0.000385L, 2597.4L},  {u"1,4", u"40", 0.000482L, 2074.69L}, {u"1,6", u"25", 0.000397L, 2518.89L},
    {u"1,6", u"40", 0.000633L, 1579.78L}, {u"1,8", u"32", 0.00064L, 1562.5L},   {u"1,8", u"40", 0.000787L, 1270.65L},
    {u"1,8", u"50", 0.000967L, 1034.13L}, {u"1,8", u"60", 0.00116L, 862.07L},   {u"2,0", u"40", 0.000949L, 1053.74L},
    {u"2,0", u"50", 0.00119L, 840.34L},   {u"2,5", u"50", 0.00187L, 534.76L},   {u"2,5", u"60", 0.00223L, 448.43L},
    {u"3,0", u"70", 0.00377L, 265.25L},   {u"3,0", u"80", 0.00433L, 230.95L},   {u"3,5", u"90", 0.0066L, 151.52L},
    {u"4,0", u"100", 0.0095L, 105.26L},   {u"4,0", u"120", 0.0115L, 86.96L},    {u"5,0", u"120", 0.0178L, 56.18L},
    {u"5,0", u"150", 0.0219L, 45.66L},    {u"6,0", u"150", 0.0324L, 30.86L},    {u"6,0", u"200", 0.0431L, 23.2L},
    {u"8,0", u"250", 0.0962L, 10.4L},
};

// Kilograms per thousand nuts and thousands of nuts per kilogram of each thread diameter. Most
// reverse factors are the exact reciprocals; the first two steel ones are rounded.
constexpr Row steelNuts[] = {
    {u"8,0", 2.116L, 0.4725L},
    {u"10,0", 3.416L, 0.2927L},
    {u"12,0", 6.257L, 1.0L / 6.257L},
    {u"14,0", 8.621L, 1.0L / 8.621L},
    {u"16,0", 13.414L, 1.0L / 13.414L},
    {u"18,0", 17.222L, 1.0L / 17.222L},
    {u"20,0", 25.153L, 1.0L / 25.153L},
    {u"22,0", 34.137L, 1.0L / 34.137L},
    {u"24,0", 39.868L, 1.0L / 39.868L},
    {u"27,0", 56.85L, 1.0L / 56.85L},
    {u"30,0", 87.045L, 1.0L / 87.045L},
    {u"36,0", 161.395L, 1.0L / 161.395L},
    {u"42,0", 276.715L, 1.0L / 276.715L},
    {u"48,0", 448.428L, 1.0L / 448.428L},
};

// Every reverse factor here is the exact reciprocal, computed in long double at compile time.
constexpr Row brassNuts[] = {
    {u"8,0", 0.753L, 1.0L / 0.753L},    {u"10,0", 1.216L, 1.0L / 1.216L},   {u"12,0", 2.227L, 1.0L / 2.227L},
    {u"14,0", 3.069L, 1.0L / 3.069L},   {u"16,0", 4.775L, 1.0L / 4.775L},   {u"18,0", 6.131L, 1.0L / 6.131L},
    {u"20,0", 8.954L, 1.0L / 8.954L},   {u"22,0", 12.15L, 1.0L / 12.15L},   {u"24,0", 14.193L, 1.0L / 14.193L},
    {u"27,0", 20.238L, 1.0L / 20.238L}, {u"30,0", 30.988L, 1.0L / 30.988L}, {u"36,0", 57.456L, 1.0L / 57.456L},
    {u"42,0", 98.51L, 1.0L / 98.51L},   {u"48,0", 159.64L, 1.0L / 159.64L},
};

} // namespace

// The default rules apply, so the count times the per-nail mass gives kilograms: 100 nails of 1,2
// × 20 weigh 100 × 0.000183 = 0.0183 kg.
Calculation nailsCalculation() { return {.table = nails}; }

Calculation steelNutCalculation()
{
    return {.table = steelNuts, .massRule = byMassPerThousand, .reverseRule = byReversePerThousand};
}

Calculation brassNutCalculation()
{
    return {.table = brassNuts, .massRule = byMassPerThousand, .reverseRule = byReversePerThousand};
}

// Multiplies before dividing: 500 steel nuts of 8,0 weigh 500 × 2.116 / 1000 = 1.058 kg.
long double byMassPerThousand(long double count, const Factors &factors)
{
    return platform::fp::div(platform::fp::mul(count, factors.mass), 1000.0L);
}

// Multiplies by 1000 to turn thousands into nuts. For example, 1.058 kg of steel nuts of 8,0 gives
// 1.058 × 0.4725 × 1000 ≈ 499.9 rather than 500, because that reverse factor is rounded.
long double byReversePerThousand(long double mass, const Factors &factors)
{
    return platform::fp::mul(platform::fp::mul(mass, factors.reverse), 1000.0L);
}

} // namespace metal
