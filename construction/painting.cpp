/*
 * Turns typed sides into an area, and an area into six material amounts by one coat's norms. Each
 * product is narrowed to double, and each value is formatted with formatGeneral(…, 4, 3).
 */
#include "painting.h"

#include "work_numbers.h"

#include <platform/numbers.h>

namespace construction {

double paintingArea(const QString &sideA, const QString &sideB) { return typedProduct(sideA, sideB); }

QString paintingText(double value) { return platform::formatGeneral(value, 4, 3); }

QStringList paintingAmounts(double area, int coat)
{
    using namespace platform;
    // coat indexes PaintingCoats, so it must be 0 or 1.
    const PaintingNorms &norms = PaintingCoats[coat];
    // The ground paints are taken from this narrowed priming oil. For 10 m2 in one coat, oil is
    // 2.8 × 10 = 28 and ground paints 0.2 × 28 = 5.6.
    const double primingOil = fp::toDouble(fp::mul(norms.primingOil, area));
    const double amounts[] = {
        primingOil,
        fp::toDouble(fp::mul(norms.groundPaintShare, primingOil)),
        fp::toDouble(fp::mul(norms.composition, area)),
        fp::toDouble(fp::mul(norms.redLead, area)),
        fp::toDouble(fp::mul(norms.paintOil, area)),
        fp::toDouble(fp::mul(norms.rags, area)),
    };
    QStringList texts;
    for (double amount : amounts)
        texts << paintingText(amount);
    return texts;
}

} // namespace construction
