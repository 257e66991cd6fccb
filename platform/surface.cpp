#include "surface.h"

#include <QMouseEvent>

namespace platform {

Surface::Surface(QWidget *parent) : QWidget(parent) { setMouseTracking(true); }

void Surface::mouseMoveEvent(QMouseEvent *event)
{
    // Moves over a child reach us by propagation when the child ignores them; they are not ours.
    if (!childAt(event->position().toPoint()))
        onMouseMove.raise();
    QWidget::mouseMoveEvent(event);
}

} // namespace platform
