/*
 * Vertically centres single-line captions on the field in their row, walking a container's direct
 * children and recursing into group boxes. Only QLineEdit and QComboBox count as fields. A caption
 * moves only when a field beside it is found that is at least as tall, and its x never changes.
 */
#include "captions.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace platform {

namespace {

bool isField(const QWidget *widget)
{
    return qobject_cast<const QLineEdit *>(widget) || qobject_cast<const QComboBox *>(widget);
}

// The field whose row the caption stands on: the nearest beside it whose height holds its middle.
const QWidget *fieldBeside(const QLabel *caption, const QList<QWidget *> &siblings)
{
    const QRect place = caption->geometry();
    const QWidget *nearest = nullptr;
    int nearestGap = 0;
    for (const QWidget *field : siblings) {
        const QRect row = field->geometry();
        if (!isField(field) || place.center().y() < row.top() || place.center().y() > row.bottom())
            continue;
        // The gap is measured from whichever side the caption lies on; an overlapping field gives
        // 0 or less and is skipped. A caption spanning x 10..50 and a field starting at 60 give a
        // gap of 10.
        const int gap = place.left() > row.right() ? place.left() - row.right() : row.left() - place.right();
        if (gap > 0 && (!nearest || gap < nearestGap)) {
            nearest = field;
            nearestGap = gap;
        }
    }
    return nearest;
}

} // namespace

void lineUpCaptions(QWidget *container)
{
    const QList<QWidget *> children = container->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : children) {
        if (auto *caption = qobject_cast<QLabel *>(child);
            caption && !caption->wordWrap() && !caption->text().isEmpty()) {
            const QWidget *field = fieldBeside(caption, children);
            if (field && caption->height() <= field->height())
                caption->move(caption->x(), field->y() + (field->height() - caption->height() + 1) / 2);
        } else if (qobject_cast<QGroupBox *>(child)) {
            // A group box's children are lined up against each other, not against this container's
            // fields.
            lineUpCaptions(child);
        }
    }
}

} // namespace platform
