#pragma once

#include "events.h"

#include <QLineEdit>

namespace platform {

// A one-line edit; onEnter is raised whenever it receives the keyboard focus.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(const QString &name, const QString &text = QString(), QWidget *parent = nullptr);

    Event onEnter;

protected:
    void focusInEvent(QFocusEvent *event) override;
};

} // namespace platform
