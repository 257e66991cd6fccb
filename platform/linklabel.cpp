#include "linklabel.h"

#include "desktop.h"
#include "events.h"

#include <QMouseEvent>

namespace platform {

LinkLabel::LinkLabel(const QString &name, const QString &caption, const QUrl &url, QWidget *parent)
    : QLabel(caption, parent), url_(url)
{
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    setPalette(palette);
    adjustSize();
}

void LinkLabel::click() const { desktop().openUrl(url_); }

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        runHandler([this] { click(); });
}

} // namespace platform
