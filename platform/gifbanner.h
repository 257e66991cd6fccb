#pragma once

#include "clicklabel.h"

class QMovie;

namespace platform {

// An animated picture (a GIF played in a loop as the file asks) with a hand cursor. Its frames are
// read once the animation starts.
// onClick and onMouseMove are raised for clicks and mouse moves over it.
class GifBanner : public ClickLabel {
    Q_OBJECT
public:
    GifBanner(const QString &name, const QString &fileName, QWidget *parent = nullptr);

    void setAnimate(bool animate);
    bool animates() const;
    QMovie *movie() const { return movie_; }

    Event onMouseMove;

protected:
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QMovie *movie_;
};

} // namespace platform
