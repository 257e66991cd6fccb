#pragma once

#include <QObject>
#include <QString>
#include <functional>

namespace platform {

// Runs an event handler. Coming from the event loop (not nested in another handler), any exception
// it throws is caught here and shown in the error box: the application's name as caption, the
// message with a full stop appended when it has none; the program goes on with the state reached.
// Nested inside another handler (a click in code), exceptions pass on to the outer handler, which
// stops just as if the nested code were its own.
void runHandler(const std::function<void()> &handler);

// Connects a signal to a handler that runs through runHandler, for as long as `context` lives.
template <typename Sender, typename Signal>
QMetaObject::Connection connectHandler(const Sender *sender, Signal signal, const QObject *context,
                                       std::function<void()> handler)
{
    return QObject::connect(sender, signal, context, [handler = std::move(handler)] { runHandler(handler); });
}

// The text the error box shows for a message.
QString errorBoxText(const QString &message);

// One event of a control: a single bound handler, raised through runHandler.
class Event {
public:
    void bind(std::function<void()> handler) { handler_ = std::move(handler); }
    void raise() const;

private:
    std::function<void()> handler_;
};

} // namespace platform
