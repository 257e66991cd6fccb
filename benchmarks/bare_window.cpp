#include "bare_window.h"

#include <QMenuBar>
#include <QStatusBar>
#include <QTabWidget>

namespace bench {

BareWindow::BareWindow()
{
    menuBar()->addMenu(QStringLiteral("Действия"))->addAction(QStringLiteral("Выход"));
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWidget, QStringLiteral("Металлоизделия"));
    setCentralWidget(tabs);
    statusBar()->showMessage(QStringLiteral("Здравствуйте"));
    resize(592, 478);
}

} // namespace bench
