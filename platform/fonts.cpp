#include "fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QStringList>
#include <algorithm>
#include <qpa/qplatformfontdatabase.h>

namespace platform {

void installFontSubstitutes()
{
    const QStringList sans = {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                              QStringLiteral("DejaVu Sans")};
    // Resolved once: the first of them that this machine has. Made an alias of each name in Qt's
    // font database, it is found under that name at once; otherwise every name and script costs a
    // fontconfig search for fallbacks of a family that is not there.
    const QStringList installed = QFontDatabase::families();
    const auto found = std::find_if(sans.begin(), sans.end(), [&](const QString &family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    for (const char *family : {"Arial", "Tahoma", "MS Sans Serif"}) {
        const QString name = QString::fromLatin1(family);
        if (found != sans.end())
            QPlatformFontDatabase::registerAliasToFontFamily(*found, name);
        // Still the mapping should the font database be built anew, without the aliases.
        QFont::insertSubstitutions(name, sans);
    }
}

} // namespace platform
