#include "edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

namespace platform {

Edit::Edit(const QString &name, const QString &text, QWidget *parent) : QLineEdit(parent)
{
    setObjectName(name);
    // The user's editing is announced (textEdited) before the change that every new text announces.
    connect(this, &QLineEdit::textEdited, this, [this] { typed_ = true; });
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (!typed_)
            setCursorPosition(0);
        typed_ = false;
    });
    setText(text);
}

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
