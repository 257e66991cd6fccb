/*
 * Runs handlers with a single catch at the outermost level. nesting counts the handlers in
 * progress, so only the first one catches and shows the error box; nested ones let exceptions
 * through to it.
 */
#include "events.h"

#include "boxes.h"
#include "errors.h"

#include <QCoreApplication>
#include <exception>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {
int nesting = 0;
}

// "Disk full" becomes "Disk full."; "Done." stays as it is.
QString errorBoxText(const QString &message) { return message.endsWith(u'.') ? message : message + u'.'; }

void runHandler(const std::function<void()> &handler)
{
    if (!handler)
        return;
    if (nesting > 0) {
        handler();
        return;
    }
    QString message;
    ++nesting;
    try {
        handler();
    } catch (const Error &e) {
        message = e.message();
    } catch (const std::exception &e) {
        message = QString::fromLocal8Bit(e.what());
    } catch (...) {
        message = u"Unknown error"_s;
    }
    // Decremented before the box is shown, so any handler run while it is open counts as
    // outermost.
    --nesting;
    // The message stays null when nothing was caught.
    if (!message.isNull())
        messageBoxes().showError(QCoreApplication::applicationName(), errorBoxText(message));
}

void Event::raise() const { runHandler(handler_); }

} // namespace platform
