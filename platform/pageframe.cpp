/*
 * Switches which page of the frame is visible and builds each page's contents only before its
 * first showing. setStartPage shows a page at once; setActivePage slides it down from just above
 * the frame on a timer, with step moving it each tick.
 */
#include "pageframe.h"

#include "captions.h"

#include <QTimer>

namespace platform {

Page::Page(const QString &name, QWidget *parent) : Surface(parent)
{
    setObjectName(name);
    hide();
}

void Page::ensureBuilt()
{
    if (built_)
        return;
    // Set before buildContents, so a call back into ensureBuilt from there returns at once.
    built_ = true;
    buildContents();
    lineUpCaptions(this);
}

PageFrame::PageFrame(const QString &name, QWidget *parent) : QWidget(parent), timer_(new QTimer(this))
{
    setObjectName(name);
    timer_->setInterval(StepMilliseconds);
    connect(timer_, &QTimer::timeout, this, &PageFrame::step);
}

void PageFrame::addPage(Page *page)
{
    if (page->parentWidget() != this)
        page->setParent(this);
    page->setGeometry(rect());
    page->hide();
    pages_ << page;
}

void PageFrame::setStartPage(Page *page)
{
    if (active_)
        active_->hide();
    active_ = page;
    page->ensureBuilt();
    page->setGeometry(rect());
    page->show();
}

void PageFrame::setActivePage(Page *page)
{
    if (!page || page == active_ || isAnimating())
        return;
    page->ensureBuilt();
    if (active_)
        active_->hide();
    active_ = page;
    stepsDone_ = 0;
    // Starts one full height above the frame, out of sight.
    page->setGeometry(0, -height(), width(), height());
    page->show();
    page->raise();
    timer_->start();
}

bool PageFrame::isAnimating() const { return timer_->isActive(); }

void PageFrame::step()
{
    ++stepsDone_;
    // With height 200, step 1 puts the page at -160, step 4 at -40 and step 5 at 0, exactly in
    // place.
    if (active_)
        active_->move(0, -height() + height() * stepsDone_ / AnimationSteps);
    if (stepsDone_ >= AnimationSteps)
        timer_->stop();
}

void PageFrame::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    for (Page *page : std::as_const(pages_))
        if (page != active_ || !isAnimating())
            page->setGeometry(rect());
}

} // namespace platform
