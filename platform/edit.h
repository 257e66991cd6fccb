#pragma once

#include "events.h"

#include <QLineEdit>

namespace platform {

// A one-line edit; onEnter is raised whenever it receives the keyboard focus, onClick for a
// left-button click inside it (press and release both inside; after onEnter when the click
// brings the focus). A text that the program writes shows from its start (a result's sign and
// first digits) however long it is; the user's typing keeps the cursor where it types.
class Edit : public QLineEdit {
    Q_OBJECT
public:
    Edit(const QString &name, const QString &text = QString(), QWidget *parent = nullptr);

    Event onEnter;
    Event onClick;

protected:
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool pressed_ = false;
    bool typed_ = false; // the text changing is the user's editing
};

} // namespace platform
