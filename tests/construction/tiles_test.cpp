/*
 * Tests the paving tile page (node 15). A tile type, chosen in RadioGroup5 or by a picture,
 * together with a length and a width, gives a tile count for the area. The count is written to
 * Label110 and logged with the chosen type. The count is the area times a per-type rate, as the
 * numbers show: 16 for type 0, 11 for type 2, 10 for type 3 and 40 for type 4.
 */
#include "window_fixture.h"

namespace {

struct Tiles : WindowFixture {
    Tiles()
    {
        clickNode(15);
        newHistory();
    }
    void calculate(const QString &length, const QString &width)
    {
        type("Edit19", length);
        type("Edit16", width);
        click("Button3");
    }
    // A value of -1 means no type is chosen.
    int chosen() const { return find<platform::RadioGroup>("RadioGroup5")->itemIndex(); }
};

TEST_F(Tiles, SquareTilesOnOneSquareMetre)
{
    EXPECT_EQ(caption("Label110"), "Расчет не проведен");
    choose("RadioGroup5", 0);
    // Without any typing, the sides as the page shows them give an area of 1.
    click("Button3");
    EXPECT_EQ(caption("Label110"), "Итого плитки: 16 шт. на площади 1 кв. метров");
    EXPECT_EQ(newHistory(),
              QStringList({"Выбранный тип плитки: квадрат", "Итого плитки: 16 шт. на площади 1 кв. метров"}));
}

TEST_F(Tiles, TheCountKeepsItsFractionAndLargeCountsTurnScientific)
{
    choose("RadioGroup5", 2);
    calculate("2,5", "1");
    // An area of 2,5 x 1 times 11 per square metre gives 27,5, and the fraction is kept.
    EXPECT_EQ(caption("Label110"), "Итого плитки: 27,5 шт. на площади 2,5 кв. метров");
    choose("RadioGroup5", 4);
    calculate("100", "10");
    // 100 x 10 = 1000, times 40 gives 40000, which is shown as 4E004.
    EXPECT_EQ(caption("Label110"), "Итого плитки: 4E004 шт. на площади 1000 кв. метров");
    EXPECT_EQ(newHistory(),
              QStringList({"Выбранный тип плитки: облицовочный камень - дикий камень",
                           "Итого плитки: 27,5 шт. на площади 2,5 кв. метров", "Выбранный тип плитки: брусчатка",
                           "Итого плитки: 4E004 шт. на площади 1000 кв. метров"}));
}

// 0,0915 x 11 = 1,0065 is a half at the fourth digit that double precision would put below.
TEST_F(Tiles, TheCountIsRoundedFromItsExtendedValue)
{
    choose("RadioGroup5", 2);
    calculate("0,0915", "1");
    // Rounded to four significant digits, 1,0065 becomes 1,007.
    EXPECT_EQ(caption("Label110"), "Итого плитки: 1,007 шт. на площади 0,0915 кв. метров");
}

TEST_F(Tiles, WithNoTypeChosenTheCalculationDoesNothing)
{
    // With no type chosen, even an invalid length raises no error box.
    calculate("abc", "1");
    EXPECT_EQ(caption("Label110"), "Расчет не проведен");
    EXPECT_TRUE(newHistory().isEmpty());
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(Tiles, PicturesChooseTheirTypesAndAChoiceIsLoggedOnlyWhenItChanges)
{
    struct Picture {
        const char *name;
        int type;
        QString hint;
    };
    // Each picture sets its type and carries a tooltip. The tooltip wording need not match the
    // type's name in the log.
    const QList<Picture> pictures = {{"Image9", 5, "Соты"},
                                     {"Image13", 4, "брусчатка"},
                                     {"Image14", 0, "квадрат"},
                                     {"Image15", 1, "шестигранник"},
                                     {"Image16", 2, "облицовочная плитка- дикий камень"},
                                     {"Image18", 9, "треугольник"}};
    for (const Picture &picture : pictures) {
        SCOPED_TRACE(picture.name);
        click(picture.name);
        EXPECT_EQ(chosen(), picture.type) << picture.name;
        EXPECT_EQ(find(picture.name)->toolTip(), picture.hint);
    }
    // A second click on the same picture logs nothing, so the log has six lines, not seven.
    click("Image18");
    EXPECT_EQ(newHistory(), QStringList({"Выбранный тип плитки: соты", "Выбранный тип плитки: брусчатка",
                                         "Выбранный тип плитки: квадрат", "Выбранный тип плитки: шестигранник",
                                         "Выбранный тип плитки: облицовочный камень - дикий камень",
                                         "Выбранный тип плитки: треугольник"}));
}

TEST_F(Tiles, AnEmptiedLengthFailsFirstAndLeavesTheResult)
{
    choose("RadioGroup5", 0);
    click("Button3");
    newHistory();
    QTest::mouseClick(find("Edit19"), Qt::LeftButton);
    QTest::mouseClick(find("Edit16"), Qt::LeftButton);
    click("Button3");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    // The error quotes an empty value, coming from the length, which is read first.
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'' is not a valid floating point value.");
    // The earlier result stays.
    EXPECT_EQ(caption("Label110"), "Итого плитки: 16 шт. на площади 1 кв. метров");
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(Tiles, TheClearRestoresTheSidesEmptiesTheChoiceAndKeepsTheResult)
{
    choose("RadioGroup5", 3);
    calculate("2", "-3");
    // A negative side is accepted: 2 x -3 = -6, and times 10 for type 3 that gives -60.
    EXPECT_EQ(caption("Label110"), "Итого плитки: -60 шт. на площади -6 кв. метров");
    newHistory();
    click("Button4");
    EXPECT_EQ(find<platform::Edit>("Edit19")->text(), "1");
    EXPECT_EQ(find<platform::Edit>("Edit16")->text(), "1");
    // Clearing resets both sides to 1 and drops the type choice without logging a line.
    EXPECT_EQ(chosen(), -1);
    EXPECT_EQ(caption("Label110"), "Итого плитки: -60 шт. на площади -6 кв. метров");
    EXPECT_TRUE(newHistory().isEmpty());
    // With no type chosen again, a calculation logs nothing.
    click("Button3");
    EXPECT_TRUE(newHistory().isEmpty());
}

} // namespace
