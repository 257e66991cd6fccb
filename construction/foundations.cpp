/*
 * Turns three typed dimensions into the volume text of the foundations page.
 */
#include "foundations.h"

#include "work_numbers.h"

#include <platform/numbers.h>

namespace construction {

QString foundationVolume(const QString &length, const QString &width, const QString &height)
{
    using namespace platform;
    const double base = typedProduct(length, width);
    // Only the final fp product is narrowed to double.
    const double volume = fp::toDouble(fp::mul(parseInput(height), base));
    return formatGeneral(volume, 4, 3);
}

} // namespace construction
