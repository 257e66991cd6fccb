#include <platform/fonts.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The three families the layouts are drawn for are one installed family under their own names:
// the same glyphs and widths, whatever the size, weight or script.
TEST(Fonts, TheLayoutFamiliesAreTheMetricCompatibleFamilyUnderTheirOwnNames)
{
    platform::installFontSubstitutes();
    ASSERT_TRUE(QFontDatabase::families().contains("Liberation Sans")); // installed by the set-up
    const QString text = QStringLiteral("Двутавры стальные горячекатанные 0123,45 kg");
    for (const char *name : {"Tahoma", "Arial", "MS Sans Serif"}) {
        SCOPED_TRACE(name);
        for (const bool bold : {false, true}) {
            QFont font(name, 8);
            font.setBold(bold);
            QFont substitute("Liberation Sans", 8);
            substitute.setBold(bold);
            EXPECT_EQ(font.family(), name);
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
            EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(substitute).horizontalAdvance(text));
            EXPECT_EQ(QFontMetrics(font).height(), QFontMetrics(substitute).height());
        }
    }
}

TEST(Fonts, TheMappingOutlastsAFontDatabaseBuiltAnew)
{
    platform::installFontSubstitutes();
    // Adding a font builds the database anew.
    const int added =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    ASSERT_GE(added, 0);
    for (const char *name : {"Tahoma", "Arial", "MS Sans Serif"})
        EXPECT_EQ(QFontInfo(QFont(name, 8)).family(), "Liberation Sans") << name;
    QFontDatabase::removeApplicationFont(added);
    EXPECT_EQ(QFontInfo(QFont("Tahoma", 8)).family(), "Liberation Sans");
}

} // namespace
