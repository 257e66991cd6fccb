#pragma once

#include "events.h"

#include <QPushButton>

namespace platform {

// A push button whose handler can also be run from code, at once, before the caller goes on.
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(const QString &name, const QString &caption, QWidget *parent = nullptr);

    // A click in code: runs the handler now, inside the calling handler.
    void clickInCode() const { onClick.raise(); }

    Event onClick;
};

} // namespace platform
