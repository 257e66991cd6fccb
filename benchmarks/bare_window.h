#pragma once

#include <QMainWindow>

namespace bench {

// A bare main window: a QMainWindow with a menu bar of one menu and a status bar showing a message,
// as Qt builds them, holding `central`, in a client area of `client` below the menu bar.
class BareWindow : public QMainWindow {
public:
    BareWindow(QWidget *central, QSize client);
};

} // namespace bench
