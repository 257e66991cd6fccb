#pragma once

#include <QStringList>
#include <QWidget>

class QTimer;

namespace platform {

// Lines of text, centred, moving up through the control one pixel every 50 ms as one block; once
// the block has left the top edge it enters again from the bottom edge. The user may drag it.
class ScrollText : public QWidget {
    Q_OBJECT
public:
    explicit ScrollText(const QString &name, QWidget *parent = nullptr);

    void setLines(const QStringList &lines);
    const QStringList &lines() const { return lines_; }

    // Activating lays the lines out again and starts the block from the bottom edge; the block keeps
    // moving until the control is deactivated.
    void setActive(bool active);
    bool isActive() const;

    // Where the block's top edge is, in the control's coordinates.
    int blockTop() const { return top_; }
    // The lines' heights added up, at least the control's own height.
    int blockHeight() const { return blockHeight_; }

    static constexpr int StepMilliseconds = 50;
    static constexpr int StepPixels = 1;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void layOut();
    void moveBy(int pixels);

    QStringList lines_;
    QTimer *timer_;
    int top_ = 0;
    int blockHeight_ = 0;
    int dragY_ = 0;
};

} // namespace platform
