#pragma once

#include <QIcon>
#include <QPixmap>

namespace platform {

// A picture or an icon read from a file in the format its suffix names. Left to guess, Qt asks every
// image plugin whether it reads a format of its own (PNG) and so loads them all with the first
// picture of a run.
QPixmap picture(const QString &file);
QIcon icon(const QString &file);

} // namespace platform
