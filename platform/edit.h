#pragma once

#include "events.h"

#include <QLineEdit>

namespace platform {

// A one-line edit; onEnter is raised whenever it receives the keyboard focus, onClick for a
// left-button click inside it (press and release both inside; after onEnter when the click
// brings the focus).
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(const QString &name, const QString &text = QString(), QWidget *parent = nullptr);

    Event onEnter;
    Event onClick;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace platform
