#pragma once

#include "events.h"

#include <QWidget>

namespace platform {

// A plain widget that raises onMouseMove for mouse moves over its own surface, not over its children.
class Surface : public QWidget {
    Q_OBJECT
public:
    explicit Surface(QWidget *parent = nullptr);

    Event onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
};

} // namespace platform
