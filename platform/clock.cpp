#include "clock.h"

#include "events.h"

#include <QTimer>

namespace platform {

QString clockText(const QString &timeText) { return QStringLiteral("Текущее время: ") + timeText; }

QTimer *startClock(QObject *owner, std::function<void()> tick)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(QStringLiteral("Timer1"));
    timer->setInterval(1000);
    connectHandler(timer, &QTimer::timeout, owner, std::move(tick));
    timer->start();
    return timer;
}

} // namespace platform
