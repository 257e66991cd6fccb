/*
 * Tests the painting page (node 11). Two sides give an area, and six material amounts are that
 * area times a per-square-metre norm for one coat or two coats. The amounts go to Labels 69 to 74,
 * the area goes to Label104, and both are logged under the conditions. Numbers use a comma as the
 * decimal mark.
 */
#include "window_fixture.h"

namespace {

const QStringList Values = {"Label69", "Label70", "Label71", "Label72", "Label73", "Label74"};

struct Painting : WindowFixture {
    // Discarding the lines logged when the page opens leaves newHistory() to the test's own
    // actions.
    Painting()
    {
        clickNode(11);
        newHistory();
    }
    void calculate(const QString &a, const QString &b)
    {
        type("Edit13", a);
        type("Edit14", b);
        click("BitBtn6");
    }
    QStringList values() const { return captions(Values); }
};

TEST_F(Painting, OneCoatShowsAndLogsTheMaterials)
{
    EXPECT_EQ(find<platform::RadioGroup>("RadioGroup3")->itemIndex(), 0);
    EXPECT_FALSE(shown("Label104"));
    calculate("2", "3");
    EXPECT_EQ(caption("Label104"), "6");
    // The area 2 x 3 = 6 is multiplied by the one-coat norms 2,8, 0,56, 18,7, 2,7, 16 and 0,1.
    EXPECT_EQ(values(), QStringList({"16,8", "3,36", "112,2", "16,2", "96", "0,6"}));
    EXPECT_TRUE(shown("Label104"));
    for (const QString &value : Values)
        EXPECT_TRUE(shown(value)) << value.toStdString();
    EXPECT_EQ(newHistory(), QStringList({"Условия расчета:", "Окраска в один слой", "Необходимые материалы:",
                                         "Олифа, кг: 16,8", "Краски тертые, кг: 3,36", "Состав окрасочный, кг: 112,2",
                                         "Сурик железный тертый, кг.: 16,2", "Олифа,кг : 96", "Ветошь,кг: 0,6"}));
}

TEST_F(Painting, TwoCoatsTakeTheirOwnNorms)
{
    choose("RadioGroup3", 1);
    EXPECT_TRUE(newHistory().isEmpty());
    calculate("2", "3");
    // The two-coat norms on area 6 are 2,9, 0,58, 25,1, 5,8, 19,3 and 0,1.
    EXPECT_EQ(values(), QStringList({"17,4", "3,48", "150,6", "34,8", "115,8", "0,6"}));
    EXPECT_EQ(newHistory().mid(0, 2), QStringList({"Условия расчета:", "Окраска в два слоя"}));
}

TEST_F(Painting, LargeAmountsTurnScientificWithThreeExponentDigits)
{
    calculate("10", "100");
    // The area 1000 times 18,7 gives 18700, which is shown as 1,87E004.
    EXPECT_EQ(caption("Label71"), "1,87E004");
    EXPECT_EQ(caption("Label73"), "1,6E004");
    EXPECT_EQ(caption("Label104"), "1000");
}

// The area is held in double precision: 1,0005 lies just below the half there.
TEST_F(Painting, TheAreaIsRoundedFromItsDoublePrecisionValue)
{
    calculate("1,0005", "1");
    EXPECT_EQ(caption("Label104"), "1");
}

TEST_F(Painting, ZerosAreShownAndABadSideChangesNothing)
{
    calculate("0", "0");
    EXPECT_EQ(values(), QStringList({"0", "0", "0", "0", "0", "0"}));
    newHistory();
    calculate("2", "abc");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    // The box text is the conversion error for the bad side, and the area and the history stay
    // unchanged.
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'abc' is not a valid floating point value.");
    EXPECT_EQ(caption("Label104"), "0");
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(Painting, TheClearHidesTheResultsUntilTheNextCalculation)
{
    calculate("2", "3");
    newHistory();
    click("BitBtn5");
    EXPECT_FALSE(shown("Label104"));
    for (const QString &value : Values)
        EXPECT_FALSE(shown(value)) << value.toStdString();
    // Clearing leaves the typed sides in place.
    EXPECT_EQ(find<platform::Edit>("Edit13")->text(), "2");
    EXPECT_TRUE(newHistory().isEmpty());
    calculate("1", "1");
    EXPECT_TRUE(shown("Label74"));
    // An area of 1 x 1 shows the one-coat norm 2,8 itself.
    EXPECT_EQ(caption("Label69"), "2,8");
}

} // namespace
