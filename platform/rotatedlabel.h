#pragma once

#include <QWidget>

namespace platform {

// A caption turned by 90 degrees, reading upwards, drawn embossed into the surface.
class RotatedLabel : public QWidget {
    Q_OBJECT
public:
    RotatedLabel(const QString &name, const QString &text, QWidget *parent = nullptr);

    QString text() const { return text_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString text_;
};

} // namespace platform
