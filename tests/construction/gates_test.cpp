/*
 * Drives the gates page, opened by node 9. A radio group picks one of the kinds and an edit holds
 * the area. One button converts the area and shows and logs seven material amounts; another hides
 * them and resets the page. Choosing a kind logs its name, and calculating logs the kind, the area
 * and each amount. Without a chosen kind the calculate button does nothing, not even convert the
 * area.
 */
#include "window_fixture.h"

namespace {

const QStringList Values = {"Label125", "Label126", "Label127", "Label128", "Label129", "Label130", "Label131"};

struct Gates : WindowFixture {
    Gates()
    {
        clickNode(9);
        newHistory();
    }
    void calculate(int kind, const QString &area)
    {
        // The kind is chosen only when it differs, so a run of calculations of one kind goes
        // through a single choice.
        if (find<platform::RadioGroup>("RadioGroup6")->itemIndex() != kind)
            choose("RadioGroup6", kind);
        retype("Edit17", area);
        click("Button5");
    }
    QStringList values() const { return captions(Values); }
};

TEST_F(Gates, SolidGatesWithPostsShowAndLogAllSevenMaterials)
{
    calculate(0, "1");
    EXPECT_EQ(values(), QStringList({"2", "2,5", "2,1", "0", "35", "26,6", "3,6"}));
    for (const QString &value : Values)
        EXPECT_TRUE(shown(value)) << value.toStdString();
    // The first line comes from choosing the kind; the rest come from the calculation.
    EXPECT_EQ(newHistory(),
              QStringList({"Выбрано:  Устройство глухих ворот с устновкой столбов",
                           "Произведен расчет: Устройство глухих ворот с устновкой столбов",
                           "Условия расчета:", "Площадь конструкций: 1 - ед.изм.( 100 м2 ворот )",
                           "Итоги расчета: необходимо материалов:", "Бревна 180 мм., м3: 2",
                           "Бруски 50-60 мм., м3: 2,5", "Доски 19-22 мм, м3: 2,1", "Доск 25-32 мм., м3: 0",
                           "Болты и поковки, кг.: 35", "Смола, кг.: 26,6", "Гвозди, кг.: 3,6"}));
}

TEST_F(Gates, KindsWithTheSameItemTextKeepTheirOwnNormsAndNames)
{
    // Kinds 5 and 1 share item text yet keep their own norms, with bars of 3,6 against 3,56 per
    // unit.
    calculate(5, "1");
    EXPECT_EQ(caption("Label126"), "3,6");
    EXPECT_EQ(newHistory()[1], "Произведен расчет: Устройство решетчитых ворот высотой 1,2 метра");
    calculate(1, "1");
    EXPECT_EQ(caption("Label126"), "3,56");
    newHistory();
    calculate(7, "1");
    EXPECT_EQ(newHistory().first(), "Выбрано:  Устройство глухих ворот при установ. столбах высотой 2,0 метра");
}

TEST_F(Gates, LargeAmountsTurnScientificWithFourExponentDigits)
{
    calculate(1, "2000");
    // 72 x 2000 = 144000 passes five significant digits and turns scientific, while 3,5 x 2000 =
    // 7000 stays plain.
    EXPECT_EQ(caption("Label129"), "1,44E0005");
    EXPECT_EQ(caption("Label125"), "7000");
}

// The amounts are products in extended precision: 1,000025 x 2 = 2,00005 is a half at the fifth
// digit that double precision would put below.
TEST_F(Gates, AmountsAreRoundedFromTheirExtendedValue)
{
    calculate(0, "1,000025");
    EXPECT_EQ(caption("Label125"), "2,0001");
}

TEST_F(Gates, AnotherKindIsLoggedAndLeavesTheAmountsOnView)
{
    calculate(0, "1");
    newHistory();
    choose("RadioGroup6", 2);
    // Choosing the kind that is already chosen adds no second line.
    choose("RadioGroup6", 2);
    EXPECT_EQ(newHistory(), QStringList({"Выбрано:  Устройство решетчитых ворот высотой 1,6 метра"}));
    EXPECT_EQ(caption("Label125"), "2");
    EXPECT_TRUE(shown("Label125"));
}

// Nothing has been computed without a kind, so nothing is shown or logged.
TEST_F(Gates, WithNoKindChosenTheCalculationDoesNothing)
{
    // The bad text shows that the area is never converted without a kind.
    retype("Edit17", "abc");
    click("Button5");
    for (const QString &value : Values)
        EXPECT_FALSE(shown(value)) << value.toStdString();
    EXPECT_TRUE(newHistory().isEmpty());
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(Gates, ABadAreaFailsBeforeAnythingChanges)
{
    calculate(0, "1");
    newHistory();
    calculate(0, "1,5x");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].caption, "Kladomer");
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'1,5x' is not a valid floating point value.");
    // The row keeps the 2 from the previous area of 1.
    EXPECT_EQ(caption("Label125"), "2");
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(Gates, TheClearHidesTheRowsRestoresTheAreaAndEmptiesTheChoice)
{
    calculate(3, "-2");
    // Kind 3 takes 3,75 per unit, so 3,75 x -2 = -7,5; nothing checks the sign.
    EXPECT_EQ(caption("Label125"), "-7,5");
    newHistory();
    click("Button6");
    for (const QString &value : Values)
        EXPECT_FALSE(shown(value)) << value.toStdString();
    EXPECT_EQ(find<platform::Edit>("Edit17")->text(), "1");
    EXPECT_EQ(find<platform::RadioGroup>("RadioGroup6")->itemIndex(), -1);
    EXPECT_TRUE(newHistory().isEmpty());
}

} // namespace
