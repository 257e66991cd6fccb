#pragma once

#include <QFont>
#include <QString>

namespace platform {

// The layouts are drawn in the pixels of Tahoma, Arial and MS Sans Serif, which Linux lacks. Each of
// these design families is drawn with one installed stand-in: Liberation Sans or Arimo, which have
// Arial's metrics (not Tahoma's nor MS Sans Serif's), or else DejaVu Sans, which matches none of them.
// Every font of a design family is made here, so that Qt is only ever asked for an installed family:
// a missing one would cost a fontconfig search for fallbacks per script. Other families are kept.

// The family that draws a design family.
QString fontFamily(const QString &designFamily);

// A font of a design family (pointSize -1: the application font's size).
QFont font(const QString &designFamily, int pointSize = -1);

} // namespace platform
