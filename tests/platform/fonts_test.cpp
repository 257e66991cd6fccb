#include <platform/fonts.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const char *const DesignFamilies[] = {"Tahoma", "Arial", "MS Sans Serif"};

// The families the layouts are drawn for are all drawn with the installed stand-in: the same
// glyphs and widths, whatever the size, weight or script.
TEST(Fonts, TheDesignFamiliesAreDrawnWithTheInstalledStandIn)
{
    ASSERT_TRUE(QFontDatabase::families().contains("Liberation Sans")); // installed by the set-up
    const QString text = u"Двутавры стальные горячекатанные 0123,45 kg"_s;
    for (const char *name : DesignFamilies) {
        SCOPED_TRACE(name);
        EXPECT_EQ(platform::fontFamily(name), "Liberation Sans");
        for (const bool bold : {false, true}) {
            QFont font = platform::font(name, 8);
            font.setBold(bold);
            QFont standIn("Liberation Sans", 8);
            standIn.setBold(bold);
            EXPECT_EQ(font.pointSize(), 8);
            EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
            EXPECT_EQ(QFontMetrics(font).horizontalAdvance(text), QFontMetrics(standIn).horizontalAdvance(text));
            EXPECT_EQ(QFontMetrics(font).height(), QFontMetrics(standIn).height());
        }
    }
}

TEST(Fonts, OtherFamiliesAreKept)
{
    EXPECT_EQ(platform::fontFamily("DejaVu Serif"), "DejaVu Serif");
    EXPECT_EQ(platform::font("DejaVu Serif", 9).family(), "DejaVu Serif");
}

TEST(Fonts, TheMappingOutlastsAFontDatabaseBuiltAnew)
{
    platform::fontFamily("Arial"); // looked up before the change
    // Adding a font builds the database anew.
    const int added =
        QFontDatabase::addApplicationFont("/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf");
    ASSERT_GE(added, 0);
    for (const char *name : DesignFamilies)
        EXPECT_EQ(QFontInfo(platform::font(name, 8)).family(), "Liberation Sans") << name;
    QFontDatabase::removeApplicationFont(added);
    EXPECT_EQ(QFontInfo(platform::font("Tahoma", 8)).family(), "Liberation Sans");
}

} // namespace
