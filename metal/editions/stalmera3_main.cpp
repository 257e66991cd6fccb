/*
 * Entry point: applies the Edition's application name and the platform style, registers the
 * stalmera3 resources, then shows a TForm5 for that edition and runs the event loop.
 */
#include "stalmera3.h"

#include <metal/frame/tform5.h>
#include <platform/style.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const metal::Edition &edition = metal::stalmera3();
    QApplication::setApplicationName(edition.applicationName);
    platform::installStyle();
    Q_INIT_RESOURCE(stalmera3);

    metal::TForm5 form(edition); // its about box is made when first shown
    form.show();
    return application.exec();
}
