/*
 * Supplies the rebar page's table: for each nominal diameter, kilograms per metre and metres per
 * kilogram, the latter the reciprocal of the former to five decimals, e.g. 1/0.617 ≈ 1.62075 for
 * 10.
 */
#include "rebar.h"

namespace metal {

namespace {

// Kilograms per metre and metres per kilogram of each nominal diameter.
constexpr Row rebars[] = {
    {u"6", 0.222L, 4.5045L},   {u"8", 0.395L, 2.53165L},  {u"10", 0.617L, 1.62075L}, {u"12", 0.888L, 1.12613L},
    {u"14", 1.21L, 0.82645L},  {u"16", 1.58L, 0.63291L},  {u"18", 2.0L, 0.5L},       {u"20", 2.47L, 0.40486L},
    {u"22", 2.98L, 0.33557L},  {u"25", 3.85L, 0.25974L},  {u"28", 4.83L, 0.20704L},  {u"32", 6.31L, 0.15848L},
    {u"36", 7.99L, 0.12516L},  {u"40", 9.87L, 0.10132L},  {u"45", 12.48L, 0.08013L}, {u"50", 15.41L, 0.06489L},
    {u"55", 18.65L, 0.05362L}, {u"60", 22.19L, 0.04507L}, {u"70", 30.21L, 0.0331L},  {u"80", 39.46L, 0.02534L},
};

} // namespace

// Unlike the rail pages, only the table is set here, with no no-choice text.
Calculation rebarCalculation() { return {.table = rebars}; }

} // namespace metal
