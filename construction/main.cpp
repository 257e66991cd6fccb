/*
 * Starts the calculator: sets the application name, loads the resources and style, creates both
 * forms, and shows the first.
 */
#include "form1.h"
#include "form2.h"

#include <platform/style.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(construction::ApplicationTitle);
    Q_INIT_RESOURCE(construction);
    platform::installStyle();

    construction::TForm1 form1;
    const construction::TForm2 form2;
    form1.show();
    return app.exec();
}
