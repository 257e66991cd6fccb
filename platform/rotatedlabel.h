#pragma once

#include <QWidget>

namespace platform {

// A caption drawn embossed into the surface, turned by 90 degrees to read upwards, or across.
class RotatedLabel : public QWidget {
    Q_OBJECT
public:
    RotatedLabel(const QString &name, const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }
    // 90 (the default): reading upwards; 0: across.
    void setAngle(int degrees) { angle_ = degrees; }
    int angle() const { return angle_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
    int angle_ = 90;
};

} // namespace platform
