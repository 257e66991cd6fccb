#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

namespace layoutcheck {

// Controls of one parent that overlap on purpose: a control, those over it (or under it), by
// name, and why.
struct IntendedOverlap {
    QString control;
    QStringList others;
    QString why;
};

// What is wrong with the visible controls inside `root` (itself included as a parent), one line
// each: a child outside its parent, or over its group box's frame or outside the group's contents
// as the style computes them; a caption (label, check box, radio button, button, group box title)
// whose text needs more room than it has; two controls of one parent that overlap where
// `intended` does not name them.
QStringList faults(const QWidget *root, const QList<IntendedOverlap> &intended = {});

} // namespace layoutcheck
