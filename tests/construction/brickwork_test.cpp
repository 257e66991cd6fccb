/*
 * Drives the brickwork page of the main window through its widgets. Each test opens a wall node,
 * types the wall and opening sizes into the edits, presses the calculate button and reads the four
 * result labels and the history lines. The wall node fixes the thickness: node 2 gives 0,24 and
 * node 5 gives 0,6. The last fixture puts a point-separator locale in place before any part of the
 * window fixture is built.
 */
#include "window_fixture.h"

namespace {

struct Brickwork : WindowFixture {
    Brickwork() { newHistory(); }

    void openWall(int node)
    {
        // The history is read again after the node click, so a test sees only the lines its own
        // steps add.
        clickNode(node);
        newHistory();
    }
    void calculate(const QString &length, const QString &height)
    {
        type("Edit1", length);
        type("Edit2", height);
        click("BitBtn9");
    }
    QStringList values() const { return captions({"Label23", "Label17", "Label18", "Label19"}); }
};

TEST_F(Brickwork, OneBrickWallWithoutOpeningsShowsAndLogsItsMaterials)
{
    openWall(2);
    EXPECT_FALSE(shown("Label23"));
    calculate("10", "3");
    // For one brick at 10 x 3, the volume is 0,24 x 30 = 7,2 and the bricks are 400 x 7,2 = 2880.
    // The mortar is 0,222 x 7,2 = 1,5984, kept to four digits as 1,598, and the plugs are 0,001 x
    // 7,2.
    EXPECT_EQ(values(), QStringList({"7,2", "2880", "1,598", "0,0072"}));
    EXPECT_TRUE(shown("Label23") && shown("Label17") && shown("Label18") && shown("Label19"));
    EXPECT_EQ(newHistory(), QStringList({"Итоги произведенного расчета:", "Объем кирпичной кладки, м3.: 7,2",
                                         "Кирпич глиняный обыкновенный, шт.: 2880", "Раствор, м3: 1,598",
                                         "Пробки деревянные, м3: 0,0072"}));
}

TEST_F(Brickwork, EachThicknessTakesItsOwnNorms)
{
    openWall(5);
    calculate("10", "3");
    // The volume is 0,6 x 30 = 18, with 392 bricks, 0,246 m3 of mortar and 0,001 m3 of plugs per
    // cubic metre.
    EXPECT_EQ(values(), QStringList({"18", "7056", "4,428", "0,018"}));
    // A brick count keeps its fraction.
    openWall(3);
    calculate("1", "1");
    EXPECT_EQ(values(), QStringList({"0,36", "142,2", "0,0846", "0,00036"}));
    // Choosing another wall changes neither the shown results nor hides them.
    openWall(4);
    EXPECT_EQ(caption("Label17"), "142,2");
    EXPECT_TRUE(shown("Label17"));
}

TEST_F(Brickwork, OpeningsAreTakenOffTheWallAndNothingStopsANegativeVolume)
{
    openWall(2);
    type("Edit4", "2");
    type("Edit5", "1,5");
    type("Edit6", "1");
    type("Edit7", "2");
    calculate("10", "3");
    EXPECT_EQ(caption("Label23"), "6"); // 0,24 x (30 - 3 - 2)
    calculate("1", "1");
    // The volume is 0,24 x (1 - 3 - 2) = -0,96, and the bricks are 400 x -0,96 = -384.
    EXPECT_EQ(caption("Label23"), "-0,96");
    EXPECT_EQ(caption("Label17"), "-384");
}

TEST_F(Brickwork, AllZerosShowAndLogZeros)
{
    openWall(2);
    click("BitBtn9");
    EXPECT_EQ(values(), QStringList({"0", "0", "0", "0"}));
    EXPECT_EQ(newHistory().size(), 5);
}

// The volume is held in double precision: 0,6 x 1,6675 = 1,0005 falls just below the half there.
TEST_F(Brickwork, TheVolumeIsRoundedFromItsDoublePrecisionValue)
{
    openWall(5);
    calculate("1,6675", "1");
    EXPECT_EQ(caption("Label23"), "1");
}

TEST_F(Brickwork, AClickEmptiesAnEditAndTheCalculationThenFailsWithTheValuesShown)
{
    openWall(2);
    QTest::mouseClick(find("Edit1"), Qt::LeftButton);
    EXPECT_EQ(find<platform::Edit>("Edit1")->text(), "");
    // Entering by the keyboard keeps the text.
    find<platform::Edit>("Edit2")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(find<platform::Edit>("Edit2")->text(), "0");
    click("BitBtn9");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].caption, "Kladomer");
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'' is not a valid floating point value.");
    // The rows are made visible even though the failed conversion leaves them empty.
    EXPECT_TRUE(shown("Label23"));
    EXPECT_EQ(values(), QStringList({"", "", "", ""}));
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(Brickwork, TheClearResetsTheTypedEditsAndHidesTheResults)
{
    openWall(3);
    type("Edit4", "1");
    calculate("10", "3");
    newHistory();
    click("BitBtn8");
    for (const char *edit : {"Edit1", "Edit2", "Edit4", "Edit5", "Edit6", "Edit7"})
        EXPECT_EQ(find<platform::Edit>(edit)->text(), "0") << edit;
    // The thickness edit is not reset; it keeps the value of the opened wall.
    EXPECT_EQ(find<platform::Edit>("Edit3")->text(), "0,36");
    EXPECT_FALSE(shown("Label23"));
    // While hidden, the label still holds 0,36 x 30 = 10,8 from before the clear.
    EXPECT_EQ(caption("Label23"), "10,8");
    EXPECT_TRUE(newHistory().isEmpty());
    calculate("1", "1");
    // The result is 0,36 x 1 = 0,36, because the reset window length of 0 no longer takes any area
    // off.
    EXPECT_EQ(caption("Label23"), "0,36");
}

// Where the decimal separator is a point, the thicknesses are written with it and still convert.
struct PointLocale {
    PointLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // Sets back the Russian locale, whose comma the other tests expect.
    ~PointLocale() { QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia)); }
};
// Bases are built in their listed order, so the locale is set before any part of Brickwork exists
// and is restored only after Brickwork is destroyed.
struct BrickworkWithPoint : PointLocale, Brickwork {};

TEST_F(BrickworkWithPoint, TheThicknessUsesTheLocaleSeparator)
{
    openWall(3);
    EXPECT_EQ(find<platform::Edit>("Edit3")->text(), "0.36");
    calculate("1", "1");
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    EXPECT_EQ(caption("Label17"), "142.2");
}

} // namespace
