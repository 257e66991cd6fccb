#include "bare_window.h"

#include <QMenuBar>
#include <QStatusBar>

namespace bench {

BareWindow::BareWindow(QWidget *central, QSize client)
{
    menuBar()->addMenu(QStringLiteral("Действия"))->addAction(QStringLiteral("Выход"));
    setCentralWidget(central);
    statusBar()->showMessage(QStringLiteral("Здравствуйте"));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
}

} // namespace bench
