#include "recorders.h"

#include <platform/style.h>

#include <QApplication>
#include <QLocale>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::installStyle(); // as the programs' mains do
    // Numbers in the tests are written as a Russian user sees them: a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    testing::InitGoogleTest(&argc, argv);
    testsupport::installRecorders();
    return RUN_ALL_TESTS();
}
