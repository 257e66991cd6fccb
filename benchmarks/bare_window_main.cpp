#include "bare_window.h"

#include <QApplication>

// The floor of the programs' start: the bare window, shown, until the event loop ends.
int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    bench::BareWindow window;
    window.show();
    return application.exec();
}
