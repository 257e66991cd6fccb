/*
 * Drives the foundation page, opened by node 7, and the grass page, opened by node 17. Clicking a
 * label computes the volume and shows it without logging. The calculate button shows and logs only
 * the material rows, with empty amounts, and the clear button hides them. On the grass page a
 * click empties an edit, but no button shows, logs or reports anything.
 */
#include "window_fixture.h"

namespace {

const QStringList FoundationValues = {"Label30", "Label37", "Label38", "Label39", "Label40", "Label41"};

struct Foundations : WindowFixture {
    Foundations()
    {
        clickNode(7);
        newHistory();
    }
    void volume(const QString &length, const QString &width, const QString &height)
    {
        type("Edit8", length);
        type("Edit9", width);
        type("Edit10", height);
        // The volume comes from clicking this label, not from a button.
        click("Label36");
    }
};

TEST_F(Foundations, TheLinkComputesTheVolumeWithoutLoggingIt)
{
    EXPECT_EQ(caption("Label35"), "");
    volume("2", "3", "0,5");
    EXPECT_EQ(caption("Label35"), "3");
    volume("12", "10", "10");
    EXPECT_EQ(caption("Label35"), "1200");
    volume("12", "10", "100");
    // 12 x 10 x 100 = 12000 has five integer digits, more than the four significant ones, so it
    // turns scientific.
    EXPECT_EQ(caption("Label35"), "1,2E004");
    volume("-1", "2", "3");
    EXPECT_EQ(caption("Label35"), "-6");
    EXPECT_TRUE(newHistory().isEmpty());
}

// 1,0005 is a half at the fourth digit; its double-precision value lies below it.
TEST_F(Foundations, TheVolumeIsRoundedFromItsDoublePrecisionValue)
{
    volume("1,0005", "1", "1");
    EXPECT_EQ(caption("Label35"), "1");
}

TEST_F(Foundations, AnEmptiedEditFailsTheVolumeAndKeepsTheLastOne)
{
    volume("2", "3", "0,5");
    QTest::mouseClick(find("Edit9"), Qt::LeftButton);
    click("Label36");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].text, "'' is not a valid floating point value.");
    // The failed conversion leaves the previous volume of 2 x 3 x 0,5 = 3 in place.
    EXPECT_EQ(caption("Label35"), "3");
}

// The material rows hold no amounts: they start empty rather than showing their own names.
TEST_F(Foundations, TheCalculationShowsAndLogsTheEmptyMaterialRows)
{
    for (const QString &value : FoundationValues) {
        EXPECT_TRUE(shown(value)) << value.toStdString();
        EXPECT_EQ(caption(value), "");
    }
    click("BitBtn1");
    for (const QString &value : FoundationValues)
        EXPECT_FALSE(shown(value)) << value.toStdString();
    // Hiding the rows logs nothing.
    EXPECT_TRUE(newHistory().isEmpty());
    click("BitBtn2");
    for (const QString &value : FoundationValues)
        EXPECT_TRUE(shown(value)) << value.toStdString();
    EXPECT_EQ(newHistory(), QStringList({"Бетон, м3: ", "Щиты опалубки 25 мм.: ", "Доски 40 мм: ",
                                         "Гвозди строительные 100 мм: ", "Проволока стальная 4 мм: ", "Смазка: "}));
}

TEST_F(Foundations, TheFoundationClassesStartUnchosenAndSelectNothing)
{
    auto *classes = find<platform::RadioGroup>("RadioGroup1");
    EXPECT_EQ(classes->count(), 5);
    // No class is chosen at the start, and choosing one logs nothing.
    EXPECT_EQ(classes->itemIndex(), -1);
    choose("RadioGroup1", 4);
    EXPECT_EQ(classes->itemIndex(), 4);
    EXPECT_TRUE(newHistory().isEmpty());
}

struct Grass : WindowFixture {
    Grass()
    {
        clickNode(17);
        newHistory();
    }
};

TEST_F(Grass, EditsEmptyOnAClickAndNothingIsEverShownOrLogged)
{
    QTest::mouseClick(find("Edit11"), Qt::LeftButton);
    EXPECT_EQ(find<platform::Edit>("Edit11")->text(), "");
    choose("RadioGroup2", 1);
    click("BitBtn4");
    click("BitBtn3");
    for (const char *value : {"Label54", "Label55", "Label56", "Label57", "Label58", "Label59", "Label45", "Label47"})
        EXPECT_FALSE(shown(value)) << value;
    EXPECT_TRUE(newHistory().isEmpty());
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

} // namespace
