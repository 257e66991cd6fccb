#pragma once

#include <QList>
#include <QStatusBar>

class QLabel;

namespace platform {

// A status bar of fixed-width text panels, each a QLabel of its own name.
class StatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit StatusBar(const QString &name, QWidget *parent = nullptr);

    QLabel *addPanel(const QString &name, int width, Qt::Alignment alignment = Qt::AlignLeft);
    // A last panel that takes the rest of the bar's width.
    QLabel *addFillingPanel(const QString &name, Qt::Alignment alignment = Qt::AlignLeft);
    QLabel *panel(int index) const { return panels_.value(index); }

    // From now on the first panel shows the hint (status tip) of the control under the mouse or of
    // the highlighted menu item of `window`, written each time the hint changes: the empty text when
    // it goes away, nothing while it stays, so that other texts written there meanwhile remain.
    void showHintsOf(QWidget *window);

private:
    QLabel *newPanel(const QString &name, Qt::Alignment alignment);

    QList<QLabel *> panels_;
};

} // namespace platform
