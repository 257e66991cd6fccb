#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

// The main of the tests of libraries that link Qt Core only: no widgets, no boxes.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    // Numbers in the tests are written as a Russian user sees them: a decimal comma.
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
