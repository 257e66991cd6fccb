#pragma once

#include <QDate>
#include <QString>
#include <QTime>

namespace platform {

// The time in the user's long time format, without a time zone (14:05:09 under a Russian locale).
QString longTimeText(const QTime &time);
// The date in the user's short date format.
QString shortDateText(const QDate &date);

} // namespace platform
