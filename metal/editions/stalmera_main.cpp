#include "stalmera.h"

#include <metal/frame/tform5.h>
#include <platform/style.h>

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    const metal::Edition &edition = metal::stalmera();
    QApplication::setApplicationName(edition.applicationName);
    platform::installStyle();
    Q_INIT_RESOURCE(stalmera);

    metal::TForm5 form(edition); // its about box and its dialogs are made when first shown
    form.show();
    return application.exec();
}
