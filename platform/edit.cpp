#include "edit.h"

#include <QFocusEvent>

namespace platform {

Edit::Edit(const QString &name, const QString &text, QWidget *parent) : QLineEdit(text, parent)
{
    setObjectName(name);
}

void Edit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // Focus that merely comes back with the window or after a popup is no entering.
    if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason)
        onEnter.raise();
}

} // namespace platform
