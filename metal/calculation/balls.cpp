#include "balls.h"

namespace metal {

namespace {

// Kilograms per ball and balls per kilogram of each nominal diameter.
constexpr Row balls[] = {
    {u"15", 0.014L, 71.42857L},  {u"20", 0.033L, 30.30303L}, {u"25", 0.064L, 15.625L},  {u"31,5", 0.128L, 7.8125L},
    {u"41,5", 0.294L, 3.40136L}, {u"52", 0.58L, 1.72414L},   {u"62", 0.98L, 1.02041L},  {u"73", 1.6L, 0.625L},
    {u"83", 2.35L, 0.42553L},    {u"94", 3.41L, 0.29326L},   {u"104", 4.62L, 0.21645L}, {u"114", 6.09L, 0.1642L},
    {u"125", 8.03L, 0.12453L},
};

} // namespace

Calculation ballsCalculation() { return {.table = balls, .precision = 4, .resultInDouble = true}; }

Calculation earlierBallsCalculation() { return {.table = balls}; }

} // namespace metal
