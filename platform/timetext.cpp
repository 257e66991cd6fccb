#include "timetext.h"

#include <QLocale>
#include <QRegularExpression>

namespace platform {

QString longTimeText(const QTime &time)
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Qt's long format names the time zone ("t"); the clock shows none.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    format.replace(zone, QStringLiteral(" "));
    return QLocale().toString(time, format.trimmed());
}

QString shortDateText(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

} // namespace platform
