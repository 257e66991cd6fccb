#pragma once

#include <QString>

// Foundations under buildings: the program holds no norms for their materials, only the volume.
namespace construction {

// The volume of the structure, as the page shows it: the length and the width are converted and
// multiplied first, then the height; the volume is kept in double precision.
QString foundationVolume(const QString &length, const QString &width, const QString &height);

} // namespace construction
