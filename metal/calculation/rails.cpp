/*
 * Supplies the rail pages' tables, one row per rail type with kilograms per metre and metres per
 * kilogram, wrapped in Calculations whose no-choice text is SNotSelected.
 */
#include "rails.h"

namespace metal {

namespace {

// Kilograms per metre and metres per kilogram of each rail type.
constexpr Row railwayRails[] = {
    {u"Р-8", 8.42L, 0.11876L},    {u"Р-11", 11.8L, 0.08475L},  {u"Р-18", 17.91L, 0.05583L},
    {u"Р-24", 24.9L, 0.04016L},   {u"Р-33", 33.48L, 0.02987L}, {u"Р-38", 38.416L, 0.02603L},
    {u"Р-43", 44.653L, 0.02239L}, {u"Р-50", 51.67L, 0.01935L}, {u"Р-65", 64.72L, 0.01545L},
    {u"Р-75", 74.41L, 0.01344L},
};

constexpr Row craneRails[] = {
    {u"КР70", 46.1L, 0.02169L},    {u"КР80", 59.81L, 0.01672L},  {u"КР100", 83.09L, 0.01204L},
    {u"КР120", 113.47L, 0.00881L}, {u"КР140", 141.7L, 0.00706L},
};

} // namespace

// Each reverse factor is the mass factor's reciprocal to five decimals, checked row by row: Р-50
// gives 1/51.67 ≈ 0.01935.
Calculation railwayRailCalculation() { return {.table = railwayRails, .noChoiceText = SNotSelected}; }

Calculation craneRailCalculation() { return {.table = craneRails, .noChoiceText = SNotSelected}; }

} // namespace metal
