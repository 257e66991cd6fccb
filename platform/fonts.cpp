#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>
#include <qpa/qplatformfontdatabase.h>

namespace platform {

namespace {

// The first of the metric-compatible families that this machine has becomes an alias of each name in
// Qt's font database: a font asked for by one of them is that family at once. (A substitution would
// cost a fontconfig search for fallbacks of each missing name, and of the family, per script.)
void registerAliases()
{
    const QStringList installed = QFontDatabase::families(); // "<family>" or "<family> [<foundry>]"
    for (const char *family : {"Liberation Sans", "Arimo", "DejaVu Sans"}) {
        const QString name = QString::fromLatin1(family);
        if (!std::any_of(installed.begin(), installed.end(), [&](const QString &entry) {
                return entry.compare(name, Qt::CaseInsensitive) == 0
                       || entry.startsWith(name + QStringLiteral(" ["), Qt::CaseInsensitive);
            }))
            continue;
        for (const char *alias : {"Arial", "Tahoma", "MS Sans Serif"})
            QPlatformFontDatabase::registerAliasToFontFamily(name, QString::fromLatin1(alias));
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
