/*
 * Checks the nut rules per thousand nuts on long double factors. By mass, 1000 nuts give the first
 * factor exactly and 0 nuts give 0. By the reverse rule, 2 gives 2 × 0,4725 × 1000. Results that
 * overflow throw a std::exception.
 */
#include <metal/calculation/hardware.h>

#include <gtest/gtest.h>

// The nut pages' rules per thousand nuts, without the pages.

namespace {

TEST(NutRules, PerThousandNuts)
{
    const metal::Factors factors{2.116L, 0.4725L};
    EXPECT_EQ(metal::byMassPerThousand(1000.0L, factors), 2.116L);
    EXPECT_EQ(metal::byMassPerThousand(0.0L, factors), 0.0L);
    EXPECT_EQ(metal::byReversePerThousand(2.0L, factors), 2.0L * 0.4725L * 1000.0L);
    EXPECT_THROW(metal::byMassPerThousand(1e4932L, {20.0L, 0.0L}), std::exception);
    EXPECT_THROW(metal::byReversePerThousand(1e4930L, {0.0L, 1.0L}), std::exception);
}

} // namespace
