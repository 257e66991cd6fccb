/*
 * Makes the clock caption and starts a repeating one-second QTimer owned by `owner`.
 */
#include "clock.h"

#include "events.h"

#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace platform {

QString clockText(const QString &timeText) { return u"Текущее время: "_s + timeText; }

QTimer *startClock(QObject *owner, std::function<void()> tick)
{
    auto *timer = new QTimer(owner);
    timer->setObjectName(u"Timer1"_s);
    timer->setInterval(1000);
    // The timeout runs `tick` through runHandler, and stops when `owner` is destroyed.
    connectHandler(timer, &QTimer::timeout, owner, std::move(tick));
    timer->start();
    return timer;
}

} // namespace platform
