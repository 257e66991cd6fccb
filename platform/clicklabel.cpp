/*
 * Tracks a left-button press in pressed_ and, on release, raises onClick only when that press came
 * first and the release falls inside the label.
 */
#include "clicklabel.h"

#include <QMouseEvent>

namespace platform {

ClickLabel::ClickLabel(const QString &name, QWidget *parent) : QLabel(parent) { setObjectName(name); }

void ClickLabel::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ClickLabel::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    // Cleared before onClick runs, so every release ends the press, whatever the handler does.
    pressed_ = false;
    event->accept();
    if (click)
        onClick.raise();
}

} // namespace platform
