/*
 * Paints the text three times, each a pixel apart, in the palette's light, dark and button colours
 * to look engraved. At angle 90 it rotates the painter so the text reads upwards.
 */
#include "rotatedlabel.h"

#include <QPainter>

namespace platform {

RotatedLabel::RotatedLabel(const QString &name, const QString &text, QWidget *parent) : QWidget(parent), text_(text)
{
    setObjectName(name);
}

void RotatedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Lowered: light below and right of the letters, shadow above and left, the face on top.
    const struct {
        QPoint offset;
        QPalette::ColorRole role;
    } layers[] = {{{1, 1}, QPalette::Light}, {{-1, -1}, QPalette::Dark}, {{0, 0}, QPalette::Button}};
    const bool upwards = angle_ == 90;
    for (const auto &layer : layers) {
        painter.save();
        // For upwards text the origin moves to the bottom-left corner and the -90 turn points x
        // upwards, so the text box is height() long and width() tall.
        painter.translate(layer.offset.x(), (upwards ? height() : 0) + layer.offset.y());
        if (upwards)
            painter.rotate(-90);
        painter.setPen(palette().color(layer.role));
        painter.drawText(upwards ? QRect(0, 0, height(), width()) : rect(), Qt::AlignCenter, text_);
        painter.restore();
    }
}

} // namespace platform
