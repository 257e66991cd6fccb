/*
 * Builds the bare window and sizes it so that, below the menu bar, its client area is exactly
 * `client`.
 */
#include "bare_window.h"

#include <QMenuBar>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;

namespace bench {

BareWindow::BareWindow(QWidget *central, QSize client)
{
    menuBar()->addMenu(u"Действия"_s)->addAction(u"Выход"_s);
    setCentralWidget(central);
    statusBar()->showMessage(u"Здравствуйте"_s);
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

} // namespace bench
