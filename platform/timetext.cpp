#include "timetext.h"

#include <QLocale>
#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace platform {

QString longTimeText(const QTime &time)
{
    QString format = QLocale().timeFormat(QLocale::LongFormat);
    // Qt's long format names the time zone ("t"); the clock shows none.
    static const QRegularExpression zone(u"\\s*t+\\s*"_s);
    format.replace(zone, u" "_s);
    return QLocale().toString(time, format.trimmed());
}

QString shortDateText(const QDate &date) { return QLocale().toString(date, QLocale::ShortFormat); }

} // namespace platform
