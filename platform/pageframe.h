#pragma once

#include "surface.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QTimer;

namespace platform {

// One page of a PageFrame. Its contents may be built on the first showing (buildContents), so
// that a window with many pages starts quickly; once built, its captions stand on their fields'
// text lines (lineUpCaptions). onMouseMove is raised for mouse moves over the page's own surface
// only, not over its child controls.
class Page : public Surface {
    Q_OBJECT
public:
    explicit Page(const QString &name, QWidget *parent = nullptr);

    void ensureBuilt();
    bool isBuilt() const { return built_; }

protected:
    virtual void buildContents() {}

private:
    bool built_ = false;
};

// Holds pages that fill it, one visible at a time. A switch brings the new page in from just above
// the frame, moving down into place in 5 steps of 60 ms. A request while a switch is animating is
// ignored, and so is a request for the page already shown.
class PageFrame : public QWidget {
    Q_OBJECT
public:
    explicit PageFrame(const QString &name, QWidget *parent = nullptr);

    void addPage(Page *page);
    const QList<Page *> &pages() const { return pages_; }
    // Shows `page` at once, without animation (the page shown when the window opens).
    void setStartPage(Page *page);
    void setActivePage(Page *page);
    Page *activePage() const { return active_; }
    bool isAnimating() const;

    static constexpr int AnimationSteps = 5;
    static constexpr int StepMilliseconds = 60;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void step();

    QList<Page *> pages_;
    QPointer<Page> active_;
    QTimer *timer_;
    int stepsDone_ = 0;
};

} // namespace platform
