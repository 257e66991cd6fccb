/*
 * A ClickLabel whose own onClick is bound to click(), which hands the address to the current
 * desktop() services.
 */
#include "linklabel.h"

#include "desktop.h"

namespace platform {

LinkLabel::LinkLabel(const QString &name, const QString &caption, const QUrl &url, QWidget *parent)
    : ClickLabel(name, parent), url_(url)
{
    setText(caption);
    setCursor(Qt::PointingHandCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);
    // Sizes the label to its caption.
    adjustSize();
    // Takes onClick's only handler; a later bind replaces the opening of the address.
    onClick.bind([this] { click(); });
}

void LinkLabel::click() const { desktop().openUrl(url_); }

} // namespace platform
