/*
 * Checks page 27 through PageDriver: its starting captions, the area field inside GroupBox26 and
 * the mass field Edit50, and how a calculation, a size or thickness change and the clear write
 * them. The fixture's calculate wraps the shared one with page 27's controls, and results() reads
 * area then mass so each check compares both fields at once. WrittenTexts records the order in
 * which fields are written, which pins the area before the mass and the clear's sequence. Warnings
 * are counted on host.warnings, and error boxes are captured by testsupport::boxes().
 */
#include "page_checks.h"

// The tin plate page abcPage27: a sheet size and a thickness; the hidden area button computes the
// area of the sheets before the calculation computes their mass. No mode.

using namespace expected;

namespace {

// The area field, named once because most checks read it.
const QString Area = "Edit51";

struct TinPlatePage : testing::Test {
    PageDriver p{27};

    // Chooses a size and a thickness (none for -1), types the count and calculates.
    void calculate(int size, int thickness, const QString &count) const
    {
        ::calculate(p, controlsOf(27), size, count, thickness);
    }
    // Area first, mass second. An untouched page gives two empty strings.
    QStringList results() const { return {p.text(Area), p.text("Edit50")}; }
};

TEST_F(TinPlatePage, StartsAsDesigned)
{
    // No RadioGroup child at all, so the page has no mode to switch.
    EXPECT_EQ(p.page->findChild<platform::RadioGroup *>(), nullptr);
    EXPECT_EQ(p.text("Label136"), "Размер листов, (мм)");
    EXPECT_EQ(p.text("ComboBox32"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox32")->count(), 22);
    EXPECT_EQ(p.combo("ComboBox32")->itemText(1), "635x716");
    EXPECT_EQ(p.combo("ComboBox32")->itemText(21), "1024x712");
    EXPECT_EQ(p.text("Label138"), "Толщина");
    EXPECT_EQ(p.text("Label137"), Millimetres);
    EXPECT_EQ(p.text("ComboBox33"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox33")->items(),
              QStringList({NotSelected, "0,18", "0,20", "0,22", "0,25", "0,28", "0,32", "0,36"}));
    EXPECT_EQ(p.text("Label141"), "Количество листов");
    EXPECT_EQ(p.text("Edit49"), "1");
    EXPECT_EQ(p.text("Label143"), PiecesUnit);
    EXPECT_EQ(p.find<QGroupBox>("GroupBox26")->title(), "Расчет площади :");
    EXPECT_EQ(p.find("Label144")->parentWidget(), p.find("GroupBox26"));
    EXPECT_EQ(p.text("Label144"), "Площадь");
    EXPECT_EQ(p.find(Area)->parentWidget(), p.find("GroupBox26"));
    EXPECT_TRUE(p.find<QLineEdit>(Area)->isReadOnly());
    EXPECT_EQ(p.text("Label142"), "кв.метры");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox25")->title(), ResultBoxCaption);
    EXPECT_EQ(p.text("Label139"), MassBlankCaption);
    EXPECT_TRUE(p.find<QLineEdit>("Edit50")->isReadOnly());
    EXPECT_EQ(p.text("Label140"), KilogramsPluralUnit);
    EXPECT_EQ(p.find<QPushButton>("Button51")->text(), CalcButton);
    EXPECT_EQ(p.find<QPushButton>("Button52")->text(), ClearButton);
    auto *areaButton = p.find<QPushButton>("Button53");
    EXPECT_EQ(areaButton->text(), "&Площадь");
    EXPECT_EQ(areaButton->toolTip(), "Расчет площади");
    // Hidden, so the tests reach the area only through Button51.
    EXPECT_FALSE(areaButton->isVisible());
    EXPECT_EQ(p.text("Label255"), "ГОСТ 13345-85");
    EXPECT_FALSE(p.find("Label255")->isVisible());
    EXPECT_EQ(results(), QStringList({"", ""}));
}

TEST_F(TinPlatePage, AreaAndMassOfTheSheets)
{
    // The area scales with the count, and the mass with the count and the thickness. Size 7 at
    // count 10 gives ten times 0,5861 and 1,012. A count of -1 is accepted and gives negative
    // results.
    const struct {
        int size, thickness;
        QString count, area, mass;
    } cases[] = {
        {1, 1, "1", "0,4567", "0,644"},  {1, 3, "1", "0,4567", "0,79"},   {7, 3, "1", "0,5861", "1,012"},
        {7, 3, "10", "5,861", "10,12"},  {13, 1, "1", "0,5894", "0,833"}, {10, 5, "1", "0,596", "1,31"},
        {21, 7, "1", "0,7317", "2,068"}, {20, 7, "2", "1,8258", "5,16"},  {2, 6, "-1", "-0,3664", "-0,92"},
    };
    for (const auto &sheets : cases) {
        SCOPED_TRACE(QString("%1 at %2").arg(sheets.size).arg(sheets.thickness).toStdString());
        calculate(sheets.size, sheets.thickness, sheets.count);
        EXPECT_EQ(results(), QStringList({sheets.area, sheets.mass}));
    }
}

TEST_F(TinPlatePage, AreaComesBeforeTheMass)
{
    p.pick("ComboBox32", 4);
    p.pick("ComboBox33", 2);
    // Registered after the picks, so only the calculation's writes are recorded.
    WrittenTexts written(p, {Area, "Edit50"});
    p.click("Button51");
    EXPECT_EQ(written.order(), QStringList({Area, "Edit50"}));
}

// The first size without a thickness writes the header's text, shows the warning box and, once it
// is closed, writes the no-choice text; any other size only the no-choice text.
TEST_F(TinPlatePage, FirstSizeWithTheThicknessHeaderShowsTheWarningBox)
{
    // massTexts lists the texts written to Edit50 in order. A thickness of -1 means no thickness
    // pick.
    const struct {
        const char *name;
        int size, thickness;
        QStringList massTexts;
        int warnings;
    } cases[] = {
        {"first size, header", 1, 0, {NotSelected, NoSelection}, 1},
        {"second size, header", 2, 0, {NoSelection}, 0},
        {"first size, no thickness yet", 1, -1, {NoSelection}, 0},
    };
    for (const auto &sheets : cases) {
        SCOPED_TRACE(sheets.name);
        // A page for each case rather than the fixture's, so every case starts fresh.
        PageDriver p(27);
        p.pick("ComboBox32", sheets.size);
        if (sheets.thickness >= 0)
            p.pick("ComboBox33", sheets.thickness);
        QStringList massTexts;
        // Each write is tagged with the warning count at that moment, which shows that the header
        // text comes before the warning and the no-choice text after it.
        QObject::connect(p.find<QLineEdit>("Edit50"), &QLineEdit::textChanged,
                         [&](const QString &text) { massTexts << text + QString("/%1").arg(p.host.warnings); });
        p.click("Button51");
        QStringList expected;
        for (int i = 0; i < sheets.massTexts.size(); ++i)
            expected << sheets.massTexts[i] + QString("/%1").arg(i == 0 ? 0 : sheets.warnings);
        EXPECT_EQ(massTexts, expected);
        EXPECT_EQ(p.host.warnings, sheets.warnings);
        EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    }
}

// No size (the header, none at start, a typed one): the area reads the no-choice text whatever the
// thickness, and so does the mass. Mended: the mass was not written, so a mass of an earlier size
// stayed beside the area's no-choice text.
TEST_F(TinPlatePage, NoSizeGivesTheNoChoiceTextInBothFields)
{
    // No size, and the count abc: both no-choice texts come before the count is read, so no error
    // box appears.
    calculate(-1, 2, "abc");
    EXPECT_EQ(results(), QStringList({NoSelection, NoSelection}));
    // A real result in between, so the next check proves that result is overwritten.
    calculate(3, 2, "1");
    calculate(0, -1, "abc");
    EXPECT_EQ(results(), QStringList({NoSelection, NoSelection}));
    calculate(3, 2, "1");
    // A typed size selects no item, so it counts as no size even though its text looks like one.
    p.type("ComboBox32", "712x635");
    p.click("Button51");
    EXPECT_EQ(results(), QStringList({NoSelection, NoSelection}));
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(TinPlatePage, SizeChangeShowsTheThicknessHeaderButKeepsTheThickness)
{
    calculate(7, 3, "1");
    // The thickness text shows the header while its index stays 3, so the next calculation still
    // uses 0,22.
    p.pick("ComboBox32", 13);
    EXPECT_EQ(p.text("ComboBox33"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox33")->itemIndex(), 3);
    EXPECT_EQ(results(), QStringList({"0,5861", "1,012"}));
    p.click("Button51");
    EXPECT_EQ(results(), QStringList({"0,5894", "1,018"}));
    // A typed size also resets the thickness text yet leaves both results.
    p.type("ComboBox32", "8");
    EXPECT_EQ(p.text("ComboBox33"), NotSelected);
    EXPECT_EQ(results(), QStringList({"0,5894", "1,018"}));
}

TEST_F(TinPlatePage, ThicknessChangeEmptiesTheAreaThenTheMass)
{
    calculate(7, 3, "4");
    WrittenTexts written(p, {Area, "Edit50"});
    // A picked thickness empties the area first, then the mass, and the count 4 stays.
    p.pick("ComboBox33", 4);
    EXPECT_EQ(written.order(), QStringList({Area, "Edit50"}));
    EXPECT_EQ(results(), QStringList({"", ""}));
    EXPECT_EQ(p.text("Edit49"), "4");
    calculate(7, 3, "4");
    p.type("ComboBox33", "0,3");
    EXPECT_EQ(results(), QStringList({"", ""}));
}

TEST_F(TinPlatePage, ClearKeepsTheCountAndTheChoice)
{
    calculate(9, 6, "5");
    // The clear writes both list texts, then the mass, then the area.
    WrittenTexts written(p, {"ComboBox32", "ComboBox33", "Edit50", Area});
    p.click("Button52");
    EXPECT_EQ(written.order(), QStringList({"ComboBox32", "ComboBox33", "Edit50", Area}));
    EXPECT_EQ(p.text("ComboBox32"), NotSelected);
    EXPECT_EQ(p.text("ComboBox33"), NotSelected);
    EXPECT_EQ(p.text("Edit49"), "5");
    EXPECT_EQ(results(), QStringList({"", ""}));
    // The positions survive the clear, so calculating again uses size 9, thickness 6 and count 5.
    // The area 2,3925 is five times 0,4785.
    p.click("Button51");
    EXPECT_EQ(results(), QStringList({"2,3925", "6,01"}));
}

// A count that is no number stops the calculation at the area: one error box, and neither field
// is written.
TEST_F(TinPlatePage, CountThatIsNoNumberStopsAtTheArea)
{
    calculate(2, 2, "1");
    // -1 for both keeps the previous call's choices, so only the count changes.
    calculate(-1, -1, "abc");
    expectErrorBox(NotANumber.arg("abc"));
    // The earlier call's results stay untouched.
    EXPECT_EQ(results(), QStringList({"0,3664", "0,575"}));
}

TEST_F(TinPlatePage, MassBeyondTheRangeShowsTheErrorBoxAfterTheArea)
{
    calculate(20, 7, "1");
    // Count 1e4932 with size 20 gives an area of 1e4932 times 0,9129, written as 9,129E4931 before
    // the mass fails. The mass keeps the 2,58 of the previous count 1.
    calculate(-1, -1, "1e4932");
    expectErrorBox(Overflow);
    EXPECT_EQ(results(), QStringList({"9,129E4931", "2,58"}));
}

} // namespace
