#include "edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace platform {

Edit::Edit(const QString &name, const QString &text, QWidget *parent) : QLineEdit(text, parent) { setObjectName(name); }

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Focus that merely comes back with the window or after a popup is no entering.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        onEnter.raise();
}

void Edit::mousePressEvent(QMouseEvent *event)
{
    QLineEdit::mousePressEvent(event);
    pressed_ = event->button() == Qt::LeftButton;
}

void Edit::mouseReleaseEvent(QMouseEvent *event)
{
    QLineEdit::mouseReleaseEvent(event);
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click)
        onClick.raise();
}

} // namespace platform
