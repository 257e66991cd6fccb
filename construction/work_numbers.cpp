/*
 * Multiplies two typed numbers in long double, parsing the first before the second, and narrows
 * the product to double.
 */
#include "work_numbers.h"

#include <platform/numbers.h>

namespace construction {

double typedProduct(const QString &first, const QString &second)
{
    const long double a = platform::parseInput(first);
    return platform::fp::toDouble(platform::fp::mul(a, platform::parseInput(second)));
}

} // namespace construction
