/*
 * Plays a QMovie, owned by the banner, inside a ClickLabel. Mouse tracking is on, so moves with no
 * button pressed also raise onMouseMove.
 */
#include "gifbanner.h"

#include <QMouseEvent>
#include <QMovie>

namespace platform {

GifBanner::GifBanner(const QString &name, const QString &fileName, QWidget *parent)
    : ClickLabel(name, parent), movie_(new QMovie(fileName, QByteArray(), this))
{
    setCursor(Qt::PointingHandCursor);
    setMouseTracking(true);
    setMovie(movie_);
}

void GifBanner::setAnimate(bool animate)
{
    // A paused movie resumes where it stopped. A running one is left alone rather than started
    // again.
    if (animate && movie_->state() != QMovie::Running)
        movie_->start();
    else if (!animate)
        movie_->setPaused(true);
}

bool GifBanner::animates() const { return movie_->state() == QMovie::Running; }

void GifBanner::mouseMoveEvent(QMouseEvent *event)
{
    // The base handling runs before onMouseMove is raised.
    QLabel::mouseMoveEvent(event);
    onMouseMove.raise();
}

} // namespace platform
