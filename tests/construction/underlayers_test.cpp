/*
 * Tests the underlayer page (node 13). A kind chosen in RadioGroup4 and a volume in Edit15 give
 * material amounts per cubic metre, and each kind shows its own subset of Labels 90 to 102. A
 * calculation logs the choice, a heading, the conditions and the materials. shownValues reports
 * the shown labels as name=caption in the order of Values, which can differ from the order of the
 * log.
 */
#include "window_fixture.h"

namespace {

const QStringList Values = {"Label90", "Label91", "Label92", "Label93", "Label94",  "Label95",
                            "Label96", "Label97", "Label98", "Label99", "Label100", "Label102"};

struct Underlayers : WindowFixture {
    Underlayers()
    {
        clickNode(13);
        newHistory();
    }
    void calculate(int kind, const QString &volume)
    {
        // Choosing is skipped when the kind is already set, because choosing a kind hides the
        // amounts until the next calculation.
        if (find<platform::RadioGroup>("RadioGroup4")->itemIndex() != kind)
            choose("RadioGroup4", kind);
        retype("Edit15", volume);
        click("Button1");
    }
    QStringList shownValues() const
    {
        QStringList names;
        for (const QString &value : Values)
            if (shown(value))
                names << value + "=" + caption(value);
        return names;
    }
};

TEST_F(Underlayers, WithNoKindChosenTheCalculationDoesNothing)
{
    retype("Edit15", "abc");
    click("Button1");
    EXPECT_TRUE(shownValues().isEmpty());
    EXPECT_TRUE(newHistory().isEmpty());
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(Underlayers, SandLogsTheChoiceHeadingConditionsAndMaterial)
{
    calculate(0, "1");
    // Sand takes 1,11 per cubic metre.
    EXPECT_EQ(shownValues(), QStringList({"Label90=1,11"}));
    EXPECT_EQ(newHistory(), QStringList({"Выбрано:  Устройство подстилающего слоя из песка",
                                         "Произведен расчет: Устройство подстилающего слоя из песка",
                                         "Условия расчета:", "Объем подстилающего слоя: 1 куб. метр(ов)",
                                         "Итоги расчета: необходимо материалов:", "Песок, куб. метр: 1,11"}));
}

TEST_F(Underlayers, KindsShowTheirOwnRowsInTheirOwnOrder)
{
    calculate(2, "1");
    EXPECT_EQ(shownValues(), QStringList({"Label92=0,97", "Label93=0,09", "Label94=0,16"}));
    calculate(7, "1");
    EXPECT_EQ(shownValues(), QStringList({"Label90=0,095", "Label92=0,17", "Label102=0,74"}));
    // mid(8) skips the eight lines of the kind 2 calculation: the choice, the heading, the
    // conditions, the volume, the results heading and three materials. Here stone is logged before
    // gravel and sand, although shownValues lists Label90 first.
    EXPECT_EQ(newHistory().mid(8), QStringList({"Выбрано:  Устройство булыжного подстилающего слоя",
                                                "Произведен расчет: Устройство булыжного подстилающего слоя",
                                                "Условия расчета:", "Объем подстилающего слоя: 1 куб. метр(ов)",
                                                "Итоги расчета: необходимо материалов:", "Камень булыжный, м3: 0,74",
                                                "Щебень, куб. метр: 0,17", "Песок, куб. метр: 0,095"}));
    // Another kind hides the amounts until its own calculation.
    choose("RadioGroup4", 1);
    EXPECT_TRUE(shownValues().isEmpty());
    click("Button1");
    EXPECT_EQ(shownValues(), QStringList({"Label91=1,23"}));
}

TEST_F(Underlayers, HalvesRoundAwayFromZeroAndLargeAmountsTurnScientific)
{
    calculate(4, "2,5");
    // 2,5 x 78,5 = 196,25, a half, which rounds up to 196,3. A volume of 1000 gives 78500, shown
    // as 7,85E004.
    EXPECT_EQ(caption("Label96"), "196,3");
    calculate(4, "1000");
    EXPECT_EQ(caption("Label96"), "7,85E004");
    // Five significant digits and four exponent digits for concrete.
    calculate(9, "1");
    EXPECT_EQ(shownValues(), QStringList({"Label99=1,02", "Label100=26"}));
    calculate(8, "100000");
    // 100000 x 1,02 = 102000, which is shown with four exponent digits.
    EXPECT_EQ(caption("Label98"), "1,02E0005");
}

// The amounts are products in extended precision: 0,475 x 1,11 = 0,52725 is a half at the fourth
// digit that double precision would put below.
TEST_F(Underlayers, AmountsAreRoundedFromTheirExtendedValue)
{
    calculate(0, "0,475");
    // Rounded to four significant digits, the value becomes 0,5273.
    EXPECT_EQ(caption("Label90"), "0,5273");
}

TEST_F(Underlayers, TheHeadingAndTheChoiceNameTheirWorksApart)
{
    choose("RadioGroup4", 5);
    click("Button1");
    const QStringList lines = newHistory();
    EXPECT_EQ(lines[0], "Выбрано:  Устройство глинобитного подстилающего слоя с добавлением щебня");
    EXPECT_EQ(lines[1], "Произведен расчет: Устройство глинобитного подстилающего слоя с добавкой щебня");
    choose("RadioGroup4", 3);
    // Choosing the kind that is already chosen logs no second choice line.
    choose("RadioGroup4", 3);
    EXPECT_EQ(newHistory(), QStringList({"Выбрано:  Устройство глинобитного подстилающего слоя без добавок"}));
}

TEST_F(Underlayers, ABadVolumeFailsBeforeAnythingChanges)
{
    calculate(0, "2");
    newHistory();
    calculate(0, "");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'' is not a valid floating point value.");
    // The conversion error comes before anything changes, so the sand amount 2 x 1,11 = 2,22 is
    // still shown.
    EXPECT_EQ(shownValues(), QStringList({"Label90=2,22"}));
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(Underlayers, TheClearEmptiesTheChoiceAndHidesEveryRowWithoutALine)
{
    calculate(7, "3");
    newHistory();
    QTest::mouseClick(find("Edit15"), Qt::LeftButton);
    // Unlike on the tiles page, a click into Edit15 keeps its text.
    EXPECT_EQ(find<platform::Edit>("Edit15")->text(), "3");
    click("Button2");
    EXPECT_EQ(find<platform::RadioGroup>("RadioGroup4")->itemIndex(), -1);
    // Clearing resets the volume to 1.
    EXPECT_EQ(find<platform::Edit>("Edit15")->text(), "1");
    EXPECT_TRUE(shownValues().isEmpty());
    EXPECT_TRUE(newHistory().isEmpty());
}

} // namespace
