#include "fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>
#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

// The first stand-in that this machine has, or none.
QString installedStandIn()
{
    const QStringList installed = QFontDatabase::families(); // "<family>" or "<family> [<foundry>]"
    for (const char *family : {"Liberation Sans", "Arimo", "DejaVu Sans"}) {
        const QString name = QString::fromLatin1(family);
        // Matches "Arimo" or "Arimo [foundry]" in any case, but not another family that merely
        // begins with the name.
        if (std::any_of(installed.begin(), installed.end(), [&](const QString &entry) {
                return entry.compare(name, Qt::CaseInsensitive) == 0
                       || entry.startsWith(name + u" ["_s, Qt::CaseInsensitive);
            }))
            return name;
    }
    return {};
}

// Looked up once, and again when fonts are added or removed.
const QString &standIn()
{
    // Both statics are initialised on the first call, so a GUI application must already exist
    // then. The connection refreshes `family` whenever the font database changes.
    static QString family = installedStandIn();
    static const QMetaObject::Connection again =
        QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp, [] { family = installedStandIn(); });
    return family;
}

bool isDesignFamily(const QString &family)
{
    return family == QLatin1String("Tahoma") || family == QLatin1String("Arial")
           || family == QLatin1String("MS Sans Serif");
}

} // namespace

QString fontFamily(const QString &designFamily)
{
    if (!isDesignFamily(designFamily) || standIn().isEmpty())
        return designFamily;
    return standIn();
}

QFont font(const QString &designFamily, int pointSize) { return QFont(fontFamily(designFamily), pointSize); }

} // namespace platform
