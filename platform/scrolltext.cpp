#include "scrolltext.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace platform {

ScrollText::ScrollText(const QString &name, QWidget *parent) : QWidget(parent), timer_(new QTimer(this))
{
    setObjectName(name);
    setAutoFillBackground(true);
    timer_->setInterval(StepMilliseconds);
    connect(timer_, &QTimer::timeout, this, [this] { moveBy(-StepPixels); });
}

void ScrollText::setLines(const QStringList &lines)
{
    lines_ = lines;
    layOut();
}

void ScrollText::setActive(bool active)
{
    if (!active) {
        timer_->stop();
        return;
    }
    layOut();
    top_ = height();
    update();
    if (!timer_->isActive())
        timer_->start();
}

bool ScrollText::isActive() const { return timer_->isActive(); }

void ScrollText::layOut()
{
    // Every line, an empty one too, takes the height of a line of letters.
    blockHeight_ = std::max(int(lines_.size()) * fontMetrics().height(), height());
}

// The block stays somewhere between just below the bottom edge and just above the top edge,
// wrapping around in both directions.
void ScrollText::moveBy(int pixels)
{
    const int span = height() + blockHeight_;
    top_ += pixels;
    if (span > 0) {
        while (top_ + blockHeight_ <= 0)
            top_ += span;
        while (top_ > height())
            top_ -= span;
    }
    update();
}

void ScrollText::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const int lineHeight = fontMetrics().height();
    for (int i = 0; i < lines_.size(); ++i) {
        const QRect line(0, top_ + i * lineHeight, width(), lineHeight);
        if (line.intersects(rect()))
            painter.drawText(line, Qt::AlignHCenter | Qt::AlignTop, lines_[i]);
    }
}

void ScrollText::mousePressEvent(QMouseEvent *event) { dragY_ = event->position().toPoint().y(); }

void ScrollText::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    const int y = event->position().toPoint().y();
    moveBy(y - dragY_);
    dragY_ = y;
}

} // namespace platform
