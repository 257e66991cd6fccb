/*
 * Forwards Qt's clicked signal to onClick, the same event clickInCode() raises.
 */
#include "button.h"

namespace platform {

Button::Button(const QString &name, const QString &caption, QWidget *parent) : QPushButton(caption, parent)
{
    setObjectName(name);
    connect(this, &QPushButton::clicked, this, [this] { onClick.raise(); });
}

} // namespace platform
