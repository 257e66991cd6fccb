/*
 * Scales the seven norms of kind, which must lie in 0 to 7, by the typed area to give the page's
 * texts.
 */
#include "gates.h"

#include <platform/numbers.h>

namespace construction {

QStringList gateAmounts(const QString &area, int kind)
{
    const long double hundreds = platform::parseInput(area);
    QStringList texts;
    for (long double norm : GateKinds[kind].norms)
        texts << platform::formatGeneral(platform::fp::mul(hundreds, norm), 5, 4);
    return texts;
}

} // namespace construction
