// Preloaded into a Qt program (LD_PRELOAD), ends the program's event loop right after its first
// paint, so that a whole process from its start to its first paint and its exit can be timed from
// outside. The loop ends by QCoreApplication::exit(), which closes no window: no close handler runs.

#include <QCoreApplication>
#include <QEvent>

namespace {

class FirstPaint : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // Queued: the paint and the flush of the window to the screen finish first.
            QMetaObject::invokeMethod(
                parent(), [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

void watchForFirstPaint() { qApp->installEventFilter(new FirstPaint(qApp)); }

} // namespace

Q_COREAPP_STARTUP_FUNCTION(watchForFirstPaint)
