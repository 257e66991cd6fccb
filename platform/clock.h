#pragma once

#include <QString>
#include <functional>

class QObject;
class QTimer;

namespace platform {

// What a clock panel shows: "Текущее время: " and the time, as the user's long time text.
QString clockText(const QString &timeText);

// Starts the one-second timer "Timer1" of `owner`, which runs `tick` as an event handler.
QTimer *startClock(QObject *owner, std::function<void()> tick);

} // namespace platform
