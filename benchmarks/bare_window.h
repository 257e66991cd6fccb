#pragma once

#include <QMainWindow>

namespace bench {

// The floor of a main window: a QMainWindow with a menu bar, a tab widget and a status bar, as
// Qt builds them, at the size of the metal calculator's window.
class BareWindow : public QMainWindow {
public:
    BareWindow();
};

} // namespace bench
