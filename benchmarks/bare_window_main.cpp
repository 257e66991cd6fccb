#include "bare_window.h"

#include <QApplication>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

// The floor of the programs' start: the bare window with a tab widget of one tab, shown, until the
// event loop ends.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    auto *tabs = new QTabWidget;
    tabs->addTab(new QWidget, u"Металлоизделия"_s);
    bench::BareWindow window(tabs, QSize(592, 459));
    window.show();
    return application.exec();
}
