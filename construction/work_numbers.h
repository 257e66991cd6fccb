#pragma once

#include <QString>

// What the works' arithmetic shares.
namespace construction {

// The product of two typed numbers, the first converted first, kept in double precision as the
// pages keep an area.
double typedProduct(const QString &first, const QString &second);

} // namespace construction
