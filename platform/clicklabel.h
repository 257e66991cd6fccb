#pragma once

#include "events.h"

#include <QLabel>

namespace platform {

// A label, with a caption or a picture, that raises onClick for a left-button click on it
// (press and release both inside).
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickLabel(const QString &name, QWidget *parent = nullptr);

    Event onClick;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace platform
