/*
 * Builds a status bar of sunken QLabel panels, kept in panels_ in the order they are added.
 * showHintsOf fastens a filter object, owned by the window, that takes the window's status tips
 * into the first panel. That panel is the one in place when showHintsOf is called.
 */
#include "statusbar.h"

#include <QEvent>
#include <QLabel>
#include <QStatusTipEvent>

namespace platform {

namespace {

// Status tips of a window's controls and menus travel up to the window as events; this catches them
// there before the window would show them as a passing message.
class HintWriter : public QObject {
public:
    HintWriter(QLabel *panel, QObject *parent) : QObject(parent), panel_(panel) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::StatusTip)
            return QObject::eventFilter(watched, event);
        const QString hint = static_cast<QStatusTipEvent *>(event)->tip();
        // Comparing with the last hint written, not with the label's text, leaves text that other
        // code writes there in place until the hint itself changes.
        if (hint != current_) {
            current_ = hint;
            panel_->setText(hint);
        }
        // Returning true consumes the tip, so the window does not handle it itself.
        return true;
    }

private:
    QLabel *panel_;
    QString current_;
};

} // namespace

StatusBar::StatusBar(const QString &name, QWidget *parent) : QStatusBar(parent)
{
    setObjectName(name);
    setSizeGripEnabled(false);
}

QLabel *StatusBar::addPanel(const QString &name, int width, Qt::Alignment alignment)
{
    QLabel *panel = newPanel(name, alignment);
    panel->setFixedWidth(width);
    addWidget(panel);
    return panel;
}

QLabel *StatusBar::addFillingPanel(const QString &name, Qt::Alignment alignment)
{
    QLabel *panel = newPanel(name, alignment);
    // A minimum width of 0 lets this panel shrink below its text, while stretch 1 gives it the
    // bar's leftover width.
    panel->setMinimumWidth(0);
    addWidget(panel, 1);
    return panel;
}

QLabel *StatusBar::newPanel(const QString &name, Qt::Alignment alignment)
{
    auto *panel = new QLabel(this);
    panel->setObjectName(name);
    panel->setAlignment(alignment | Qt::AlignVCenter);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panels_ << panel;
    return panel;
}

void StatusBar::showHintsOf(QWidget *window) { window->installEventFilter(new HintWriter(panels_.value(0), window)); }

} // namespace platform
