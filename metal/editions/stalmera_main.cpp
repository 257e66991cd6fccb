#include "stalmera.h"
#include "stalmera_tolerances.h"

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

    metal::TForm5 form(edition); // its about box is made when first shown
    metal::TForm1 tolerances;
    metal::setTolerancesDialog(&tolerances);
    form.show();
    return application.exec();
}
