#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <qpa/qplatformfontdatabase.h>

namespace platform {

namespace {

// The first of the metric-compatible families that this machine has becomes an alias of each name in
// Qt's font database: a font asked for by one of them is that family at once. (A substitution would
// cost a fontconfig search for fallbacks of each missing name, and of the family, per script.)
void registerAliases()
{
    const QStringList installed = QFontDatabase::families();
    for (const char *family : {"Liberation Sans", "Arimo", "DejaVu Sans"}) {
        if (!installed.contains(QLatin1String(family), Qt::CaseInsensitive))
            continue;
        for (const char *name : {"Arial", "Tahoma", "MS Sans Serif"})
            QPlatformFontDatabase::registerAliasToFontFamily(QString::fromLatin1(family), QString::fromLatin1(name));
        return;
    }
}

} // namespace

void installFontSubstitutes()
{
    registerAliases();
    // A font database built anew, when fonts are added or removed, has lost them.
    static const QMetaObject::Connection again =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, registerAliases);
}

} // namespace platform
