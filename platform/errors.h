#pragma once

#include <QString>
#include <stdexcept>

namespace platform {

// The one exception type that handlers raise; the event entry shows its message in the error box.
class Error : public std::runtime_error {
public:
    explicit Error(const QString &message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString &message() const { return message_; }

private:
    QString message_;
};

} // namespace platform
