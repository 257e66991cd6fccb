/*
 * Tests the steel pipe pages 34, 36, 37, 38 and 42 through PipeDriver. Each page is described by a
 * PipeControls: the shared control names from controlsOf plus the four labels that the mode change
 * writes. Tests pick a size, pick a wall from the list that size fills, type the input and
 * calculate, then check the result, the lists, the captions and the host's warning count.
 * Tabulated factors run as one parameterised test per row; the other tests cover the start state,
 * the no-choice cases, clear, mode change and each page's own controls. Results use a decimal
 * comma, while the cast-iron diameter label and its refilled list items use a point.
 */
#include "page_checks.h"

#include <QCheckBox>
#include <QGroupBox>

// The steel pipe pages: a size (nominal bore, outer diameter or side) and a wall from the list that
// the size fills. The water-gas and the spiral-seam pages keep inputs by a check box, the cast-iron
// page has three kinds of pipe, the square page takes tonnes.

using namespace expected;

namespace {

// Caption of the size label on the water-gas and cast-iron pages, whose size lists hold nominal
// bores.
const QString BoreCaption = "Условный проход";
// Status text for each cast-iron kind, indexed like the items 0 to 2 of the kind radio group.
const QString CastIronStatus[] = {"Текущий расчет: Труба чугунная, С раструбным соединением",
                                  "Текущий расчет: Труба чугунная, Канализационная",
                                  "Текущий расчет: Труба чугунная, Фланцевая стыкосварная"};

// The controls of a pipe page and the labels that its mode change writes.
struct PipeControls : PageControls {
    // Names of the input caption, input unit, result caption and result unit labels, in that
    // order. The square page has no unit labels, so those two names are empty and the checks skip
    // them.
    ModeLabels labels;
};

// Each PipeControls holds a copy of the controlsOf entry, and pipePages and the tables below copy
// these in turn.
const PipeControls waterGas{controlsOf(34), {"Label190", "Label191", "Label192", "Label193"}};
const PipeControls spiralSeam{controlsOf(36), {"Label206", "Label207", "Label208", "Label209"}};
const PipeControls straightSeam{controlsOf(37), {"Label213", "Label212", "Label210", "Label211"}};
const PipeControls castIron{controlsOf(38), {"Label222", "Label223", "Label224", "Label225"}};
const PipeControls square{controlsOf(42), {"Label250", "", "Label252", ""}};

const PipeControls pipePages[] = {waterGas, spiralSeam, straightSeam, castIron, square};

// A pipe page driven through its controls.
struct PipeDriver : PageDriver {
    // Builds the page from its number and keeps a copy of the controls, so the helpers below need
    // no control names passed in.
    explicit PipeDriver(const PipeControls &controls) : PageDriver(controls.number), c(controls) {}

    // Picks a size and a wall (none for -1), types the input and calculates.
    QString calculate(int size, int wall, const QString &input = "1") const
    {
        // Passes the wall as the sub-size index to the shared helper. With the default input 1,
        // the result is the tabulated factor itself.
        return ::calculate(*this, c, size, input, wall);
    }
    QStringList walls() const { return combo(c.subSize)->items(); }
    QCheckBox *box(const QString &name) const { return find<QCheckBox>(name); }
    // A click at (6, 8) lands on the box's mark. Each click toggles the box, so a second click
    // unchecks it.
    void check(const QString &name) const { QTest::mouseClick(box(name), Qt::LeftButton, {}, QPoint(6, 8)); }
    // True only if the widget and all its ancestors are shown. PageDriver shows the page, so this
    // depends on the widget's own state.
    bool visible(const QString &name) const { return find(name)->isVisible(); }

    PipeControls c;
};

// One row of designed texts per page. The square page differs in its captions, button texts, blank
// unit labels and empty wall list; the cast-iron page also starts with an empty wall list.
TEST(PipePages, StartAsDesigned)
{
    const struct {
        PipeControls c;
        QString sizeCaptionLabel, sizeCaption, wallCaptionLabel, wallCaption;
        int sizes;
        QString firstSize, lastSize;
        QStringList walls;
        QString box, boxCaption, calcCaption, clearCaption;
        QString inputCaption, inputUnit, resultCaption, resultUnit;
        QStringList millimetres;
    } pages[] = {
        {waterGas,
         "Label186",
         BoreCaption,
         "Label188",
         WallCaption,
         16,
         "6",
         "150",
         {NotSelected},
         "GroupBox34",
         ResultBoxCaption,
         ComputeButton,
         ClearButton,
         LengthCaption,
         MetresUnit,
         MassCaption,
         KilogramsPluralUnit,
         {"Label187", "Label189", "Label227"}},
        {spiralSeam,
         "Label202",
         OuterDiameterCaption,
         "Label203",
         WallCaption,
         22,
         "159",
         "2520",
         {NotSelected},
         "GroupBox36",
         ResultBoxCaption,
         ComputeButton,
         ClearButton,
         LengthCaption,
         MetresUnit,
         MassCaption,
         KilogramsPluralUnit,
         {"Label204", "Label205"}},
        {straightSeam,
         "Label216",
         OuterDiameterCaption,
         "Label217",
         WallCaption,
         24,
         "51",
         "1420",
         {NotSelected},
         "GroupBox37",
         ResultBoxCaption,
         ComputeButton,
         ClearButton,
         LengthCaption,
         MetresUnit,
         MassCaption,
         KilogramsPluralUnit,
         {"Label214", "Label215"}},
        {castIron,
         "Label218",
         BoreCaption,
         "Label220",
         WallCaption,
         8,
         "65",
         "400",
         {},
         "GroupBox38",
         ResultBoxCaption,
         ComputeButton,
         ClearButton,
         LengthCaption,
         MetresUnit,
         MassCaption,
         KilogramsPluralUnit,
         {"Label219", "Label221", "Label230"}},
        {square,
         "Label248",
         "Наружний размер, мм",
         "Label249",
         "Толщина стенки, мм",
         21,
         "10",
         "180",
         {},
         "GroupBox41",
         ResultBoxCaptionWithoutColon,
         CalcButtonPlain,
         ClearButtonPlain,
         LengthInMetres,
         "",
         MassInKilograms,
         "",
         {}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.c.number);
        const PipeControls &c = page.c;
        PipeDriver p(c);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->itemIndex(), 0);
        EXPECT_EQ(mode->button(0)->text(), MassByLength);
        EXPECT_EQ(mode->button(1)->text(), LengthByMass);
        EXPECT_EQ(p.text(page.sizeCaptionLabel), page.sizeCaption);
        EXPECT_EQ(p.text(page.wallCaptionLabel), page.wallCaption);
        // The list shows the not-selected text while nothing is picked, so its text and its index
        // of -1 disagree until the first pick.
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(p.combo(c.size)->count(), page.sizes);
        EXPECT_EQ(p.combo(c.size)->itemText(0), NotSelected);
        EXPECT_EQ(p.combo(c.size)->itemText(1), page.firstSize);
        // page.sizes counts the header item, so the last index is sizes - 1. For example, the
        // water-gas list has 16 items and ends with bore 150 at index 15.
        EXPECT_EQ(p.combo(c.size)->itemText(page.sizes - 1), page.lastSize);
        EXPECT_EQ(p.text(c.subSize), NotSelected);
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
        EXPECT_EQ(p.walls(), page.walls);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        EXPECT_EQ(p.find<QGroupBox>(page.box)->title(), page.boxCaption);
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.box));
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), page.calcCaption);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), page.clearCaption);
        EXPECT_EQ(p.text(c.labels.input), page.inputCaption);
        EXPECT_EQ(p.text(c.labels.result), page.resultCaption);
        // Skipped on the square page, whose unit labels are blank in its PipeControls.
        if (!c.labels.inputUnit.isEmpty()) {
            EXPECT_EQ(p.text(c.labels.inputUnit), page.inputUnit);
            EXPECT_EQ(p.text(c.labels.resultUnit), page.resultUnit);
        }
        // Each listed label reads the millimetre unit. The square page's captions carry the unit
        // in their own text, so it lists none.
        for (const QString &unit : page.millimetres)
            EXPECT_EQ(p.text(unit), Millimetres) << unit.toStdString();
    }
}

// Checks the controls only this page has: the keep-input check box and the outer-diameter caption,
// unit and value. The caption and unit are red, while the value Label228 starts at 0 in the
// default colour.
TEST(WaterGasPipePage, StandsInItsPlacesWithItsOwnControls)
{
    PipeDriver p(waterGas);
    EXPECT_EQ(p.find("RadioGroup33")->geometry(), QRect(24, 16, 321, 97));
    EXPECT_EQ(p.find("CheckBox1")->geometry(), QRect(64, 120, 228, 17)); // its whole caption
    EXPECT_EQ(p.find("ComboBox43")->geometry().topLeft(), QPoint(32, 160));
    EXPECT_EQ(p.find("ComboBox42")->geometry().topLeft(), QPoint(184, 160));
    EXPECT_EQ(p.find("Edit66")->geometry().topLeft(), QPoint(184, 208));
    EXPECT_EQ(p.find("GroupBox34")->geometry(), QRect(24, 240, 321, 89));
    EXPECT_EQ(p.find("Edit67")->geometry().topLeft(), QPoint(88, 40));
    EXPECT_EQ(p.find("Button67")->geometry(), QRect(168, 336, 75, 25));
    EXPECT_EQ(p.find("Button68")->geometry(), QRect(256, 336, 75, 25));
    EXPECT_EQ(p.box("CheckBox1")->text(), "Не изменять исходные данные расчета");
    EXPECT_FALSE(p.box("CheckBox1")->isChecked());
    EXPECT_TRUE(p.box("CheckBox1")->isEnabled());
    EXPECT_EQ(p.text("Label226"), OuterDiameterCaption);
    EXPECT_EQ(p.text("Label228"), "0");
    EXPECT_EQ(textColour(p.find("Label226")), QColor(Qt::red));
    EXPECT_EQ(textColour(p.find("Label227")), QColor(Qt::red));
    EXPECT_NE(textColour(p.find("Label228")), QColor(Qt::red));
    // Tab order: the mode, the wall before the bore, the input, the result, the buttons, the box.
    auto *mode = p.find<platform::RadioGroup>("RadioGroup33");
    // The wall list ComboBox42 comes before the bore list ComboBox43 in tab order, although the
    // bore stands to the left of the wall.
    EXPECT_EQ(nextTabStop(mode->button(1)), p.find("ComboBox42"));
    EXPECT_EQ(nextTabStop(p.find("ComboBox42")), p.find("ComboBox43"));
    EXPECT_EQ(nextTabStop(p.find("ComboBox43")), p.find("Edit66"));
    EXPECT_EQ(nextTabStop(p.find("Edit66")), p.find("Edit67"));
    // The check box is the last tab stop, after the clear button Button68.
    EXPECT_EQ(nextTabStop(p.find("Button68")), p.find("CheckBox1"));
}

// The tabulated factors through the real pages: the input 1 in both modes, first, last and
// irregular rows; the mode change between them resets the lists, so the choice is made again.
const FactorRow factorRows[] = {
    {34, 1, "6", 1, "1.8", "0,37", "2,7027"},
    {34, 4, "15", 3, "2.8", "1,28", "0,78125"},
    {34, 9, "50", 3, "4.0", "6,16", "0,16234"}, // held against the rule's 5,52
    {34, 12, "90", 1, "3.5", "8,44", "0,11848"},
    {34, 15, "150", 1, "4.0", "15,83", "0,06317"}, // held against the rule's 15,88
    {34, 15, "150", 3, "5.5", "21,63", "0,04623"},
    {36, 1, "159", 1, "3.5", "13,62", "0,07342"},
    {36, 10, "720", 8, "12.0", "212,6", "0,0047"},
    {36, 11, "820", 7, "11.0", "222,7", "0,00449"},
    {36, 15, "1420", 14, "21.0", "735,4", "0,00136"},
    {36, 16, "1620", 2, "16.0", "642,6", "0,00156"},
    {36, 21, "2520", 11, "25.0", "1561,2", "0,00064"},
    {37, 1, "51", 1, "3.0", "3,55", "0,28169"},
    {37, 1, "51", 11, "10.0", "10,11", "0,09891"},
    {37, 3, "60", 11, "10.0", "12,33", "0,0811"},    // 12.325 goes up
    {37, 18, "720", 4, "10.0", "175,02", "0,00571"}, // 175.015 goes up
    {37, 13, "273", 1, "5.0", "33,03", "0,03028"},
    {37, 13, "273", 2, "6.5", "39,49", "0,02532"},   // the factors of a 6.0 wall
    {37, 21, "1020", 2, "6.5", "149,97", "0,00667"}, // the factors of a 6.0 wall
    {37, 21, "1020", 11, "20.0", "493", "0,00203"},
    {37, 22, "1220", 1, "8.0", "239,01", "0,00418"},
    {37, 23, "1420", 1, "10.0", "347,57", "0,00288"},
    {37, 23, "1420", 8, "20.0", "690,2", "0,00145"},
    {38, 1, "65", 1, "7.4", "39,7", "0,02519"},
    {38, 2, "100", 1, "8.3", "66,7", "0,01499"},
    {38, 7, "400", 1, "13.8", "552,6", "0,00181"},
    {38, 1, "50.0", 1, "4.0", "5,5", "0,18182", 1},
    {38, 3, "150.0", 1, "5.0", "20,9", "0,04785", 1},
    {38, 1, "100.0", 1, "8.3", "28,8", "0,03472", 2},
    {38, 2, "150.0", 1, "9.2", "38,3", "0,02611", 2},
    {42, 1, "10", 1, "1.0", "0,269", "3717,5"},
    {42, 3, "20", 3, "2.0", "1,075", "930,2"},
    {42, 4, "25", 2, "1.5", "1,07", "934,6"},
    {42, 4, "25", 5, "3.0", "1,95", "512,8"},
    {42, 11, "60", 6, "8.0", "12,2", "82"},
    {42, 20, "180", 5, "14.0", "70,33", "14,2"},
    // Rows whose printed factors were plain misprints hold the rule's mass and its reverse.
    {34, 3, "10", 3, "2.35", "0,85", "1,17647"},     // printed 1,1 and 0,90909
    {34, 4, "15", 1, "2.35", "1,1", "0,90909"},      // printed 1,42 and 0,70423
    {34, 7, "32", 2, "3.2", "3,09", "0,32362"},      // printed 3,03 and 0,33003
    {34, 8, "40", 1, "3.0", "3,33", "0,3003"},       // printed 3,38 and 0,29586
    {34, 13, "100", 1, "4.0", "10,85", "0,09217"},   // printed 10,65 and 0,0939
    {36, 20, "2220", 3, "17.0", "937,4", "0,00107"}, // printed 973,4 and 0,00103
};

// Each row gives the page, the size index and its item text, the wall index and its item text, the
// mass for length 1 and the length for mass 1. For the cast-iron page an optional last field
// selects the kind. The reverse factor is 1 divided by the mass: 1 / 0,37 = 2,7027. The square
// page takes tonnes, so 1000 / 0,269 gives 3717,5, and 1000 / 12,2 is shown as 82.
struct FactorTables : testing::TestWithParam<FactorRow> {};

TEST_P(FactorTables, GiveTheTabulatedFactorsInBothModes) { expectFactorRow(GetParam()); }

// One test instance per row, so each failing row is reported separately and the remaining rows
// still run.
INSTANTIATE_TEST_SUITE_P(PipePages, FactorTables, testing::ValuesIn(factorRows));

// The largest factor of each page, in the mass mode.
struct LastRow {
    PipeControls c;
    // Size and wall indices of the page's largest factor.
    int size, wall;
    // The mass result for input 1 at that size and wall. It matches the page's matching row in
    // factorRows, for example water-gas size 15 with wall 3 gives 21,63.
    QString mass;
};

const LastRow lastRows[] = {
    {waterGas, 15, 3, "21,63"}, {spiralSeam, 21, 11, "1561,2"}, {straightSeam, 23, 8, "690,2"},
    {castIron, 7, 1, "552,6"},  {square, 20, 5, "70,33"},
};

// Starts each page in mode 0 at its largest factor, which gives the page's largest result, and
// uses 1e4932 as the overflowing input.
TEST(PipePages, InputThatIsNoNumberOrOverflowsShowsTheErrorBoxAndKeepsTheResult)
{
    for (const LastRow &row : lastRows) {
        SCOPED_TRACE(row.c.number);
        PipeDriver p(row.c);
        expectBadInputsKeepTheResult(p, row.c, {.mode = 0, .size = row.size, .subSize = row.wall}, row.mass, "1e4932");
    }
}

// The size list at its header item: the no-choice text without reading the input, the wall list
// sent to its header (by position, or on the square page by text), and on the welded and square
// pages the warning box, once a click in either mode. The cast-iron page leaves its wall list
// (mended: its calculation wrote nothing at all).
TEST(PipePages, SizeHeaderGivesTheNoChoiceText)
{
    const struct {
        PipeControls c;
        int wallIndex;
        QString wallText;
        int warningsPerClick;
    } pages[] = {
        {waterGas, 0, NoSelection, 0}, {spiralSeam, 0, NoSelection, 1}, {straightSeam, 0, NoSelection, 1},
        {castIron, 1, "7.4", 0},       {square, 1, NotSelected, 1},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.c.number);
        const PipeControls &c = page.c;
        PipeDriver p(c);
        for (int mode : {0, 1}) {
            p.choose(c.mode, mode);
            // A real result comes first, so the no-choice text written afterwards shows that the
            // old result was replaced.
            EXPECT_NE(p.calculate(1, 1), NoSelection);
            p.pick(c.size, 0);
            // A wall is picked after the size header; the checks below show where the page moves
            // the wall list when calculating.
            p.pick(c.subSize, 1);
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
            // Water-gas and welded pages send the wall list to index 0. The cast-iron page keeps
            // wall 1 with its text 7.4. The square page keeps index 1 but shows the not-selected
            // text.
            EXPECT_EQ(p.combo(c.subSize)->itemIndex(), page.wallIndex);
            EXPECT_EQ(p.text(c.subSize), page.wallText);
            // host.warnings accumulates over both modes, so after mode 1 it is twice the per-click
            // count.
            EXPECT_EQ(p.host.warnings, page.warningsPerClick * (mode + 1));
        }
        EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    }
}

// Without a wall chosen (at start, after another size, after a typed wall) and with the wall
// list's header item, the result is the no-choice text, without a warning and without reading the
// input; an earlier result never stays beside another choice (mended: nothing was written).
TEST(PipePages, NoWallGivesTheNoChoiceText)
{
    // Each step first calculates with size 2 and wall 1 so that a result is present. It then
    // breaks the wall choice in one way and expects the no-selection text: another size is picked
    // so its wall list is refilled, the wall header is picked, or a wall is typed as text.
    for (const PipeControls &c : pipePages) {
        SCOPED_TRACE(c.number);
        PipeDriver p(c);
        p.type(c.input, "abc");
        p.click(c.calc);
        // At start no wall is chosen at all, and abc shows that the input is not read.
        EXPECT_EQ(p.text(c.result), NoSelection);
        for (int mode : {0, 1}) {
            p.choose(c.mode, mode);
            EXPECT_NE(p.calculate(2, 1), NoSelection);
            p.pick(c.size, 1);
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
            EXPECT_NE(p.calculate(2, 1), NoSelection);
            p.pick(c.subSize, 0);
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
            EXPECT_NE(p.calculate(2, 1), NoSelection);
            p.type(c.subSize, "1.0");
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
        }
        // None of these no-wall cases raises the warning box, unlike the size header on the welded
        // and square pages.
        EXPECT_EQ(p.host.warnings, 0);
        EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    }
}

TEST(PipePages, ProductsOfOtherInputs)
{
    // Fields: page, mode, size index, wall index, input, result, and an optional cast-iron kind.
    // Each result is the input times the row's factor: 2,5 × 21,63 = 54,075. In mode 1 it is the
    // input times the rounded reverse factor: 0,5 × 3717,5 = 1858,75 on the square page, and -2 ×
    // 0,07342 = -0,14684 on the spiral-seam page.
    const Product products[] = {
        {34, 0, 15, 3, "2,5", "54,075"}, {37, 0, 3, 11, "2,5", "30,825"}, {38, 0, 2, 1, "2", "76,6", 2},
        {42, 1, 1, 1, "0,5", "1858,75"}, {36, 1, 1, 1, "-2", "-0,14684"},
    };
    for (const Product &product : products)
        expectProduct(product);
}

// Every mode change but the water-gas page's clears first, then writes the captions of the mode.
TEST(PipePages, ModeChangeClearsAndSwapsTheCaptions)
{
    // The water-gas page is left out: its mode change depends on its check box and has its own
    // tests.
    for (const PipeControls &c : {spiralSeam, straightSeam, castIron}) {
        SCOPED_TRACE(c.number);
        PipeDriver p(c);
        p.calculate(3, 1, "5");
        const QStringList walls = p.walls();
        p.choose(c.mode, 1);
        // Both lists go to index 0, not -1. The size list shows the not-selected text, the wall
        // list shows its no-selection header, and the wall items are kept.
        EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
        EXPECT_EQ(p.text(c.subSize), NoSelection);
        EXPECT_EQ(p.walls(), walls);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        // textsOf reads the four mode labels in PipeControls order: input caption, input unit,
        // result caption, result unit.
        EXPECT_EQ(textsOf(p, c.labels), QStringList({MassCaption, KilogramsUnit, LengthCaption, MetresUnit}));
        p.choose(c.mode, 0);
        EXPECT_EQ(textsOf(p, c.labels), QStringList({LengthCaption, MetresUnit, MassCaption, KilogramsUnit}));
    }
}

// The welded pages' clear (the spiral-seam page's also unchecks its box) keeps the walls; a wall
// picked then still meets the diameter list's header item.
TEST(PipePages, WeldedClearKeepsTheWalls)
{
    for (const PipeControls &c : {spiralSeam, straightSeam}) {
        SCOPED_TRACE(c.number);
        PipeDriver p(c);
        // Size 12 with wall 2 and input 3. After the clear the size list reads not-selected, while
        // the walls of size 12 are still offered.
        p.calculate(12, 2, "3");
        const QStringList walls = p.walls();
        p.click(c.clear);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
        EXPECT_EQ(p.walls(), walls);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        // A wall picked with no size counts as no choice. The calculation writes the no-selection
        // text, sends the wall list back to 0 and raises one warning.
        p.pick(c.subSize, 2);
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), NoSelection);
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
        EXPECT_EQ(p.host.warnings, 1);
    }
}

// The welded pages' diameter change: the wall list to its header item, the input "1", no result,
// the diameter's walls; the header item or a typed diameter keep the walls.
TEST(PipePages, WeldedDiameterChange)
{
    const struct {
        PipeControls c;
        int size;
        // The wall list expected after picking that size, header first.
        QStringList walls;
    } pages[] = {
        {spiralSeam,
         15,
         {NoSelection, "8.0", "9.0", "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0", "18.0", "19.0",
          "20.0", "21.0"}},
        {straightSeam, 22, {NoSelection, "8.0", "10.0", "11.0", "12.0", "13.0", "14.0", "16.0", "18.0", "20.0"}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.c.number);
        const PipeControls &c = page.c;
        PipeDriver p(c);
        p.pick(c.size, 1);
        // The first change shows the designed item, later ones the header of the walls.
        EXPECT_EQ(p.text(c.subSize), NotSelected);
        // Calculates first, so the later size change can be seen to empty the result and reset the
        // input from 5 to 1.
        EXPECT_NE(p.calculate(1, 1, "5"), "");
        p.pick(c.size, page.size);
        EXPECT_EQ(p.text(c.subSize), NoSelection);
        // After the first change the wall list shows the no-selection text with no item picked.
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
        EXPECT_EQ(p.walls(), page.walls);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        // Neither the header item nor typed text refills the walls, even when the text is a listed
        // diameter such as 51 on the straight-seam page.
        p.pick(c.size, 0);
        EXPECT_EQ(p.walls(), page.walls);
        p.type(c.size, "51");
        EXPECT_EQ(p.walls(), page.walls);
    }
}

TEST(StraightSeamPipePage, WallChangePutsTheInputBack)
{
    PipeDriver p(straightSeam);
    // Size 23 is the 1420 diameter. Picking a wall there resets the input from 5 to 1 and empties
    // the result.
    p.calculate(23, 1, "5");
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "10.0", "11.0", "12.0", "13.0", "14.0", "16.0", "18.0", "20.0"}));
    p.pick("ComboBox49", 2);
    EXPECT_EQ(p.text("Edit73"), "1");
    EXPECT_EQ(p.text("Edit72"), "");
}

TEST(SpiralSeamPipePage, CheckBoxKeepsTheInputThroughAWallChange)
{
    PipeDriver p(spiralSeam);
    EXPECT_EQ(p.box("CheckBox2")->text(), "Не изменять условия расчета");
    EXPECT_EQ(p.find("CheckBox2")->parentWidget(), p.find("GroupBox36"));
    EXPECT_LT(p.find("CheckBox2")->geometry().bottom(), p.find("Edit71")->geometry().top());
    // 5 × 282,7 for diameter 15 with wall 1.
    EXPECT_EQ(p.calculate(15, 1, "5"), "1413,5");
    p.check("CheckBox2");
    ASSERT_TRUE(p.box("CheckBox2")->isChecked());
    // With the box checked, a wall change keeps the input 5 and only empties the result.
    // Recalculating then gives 5 × 735,4 = 3677 for wall 14 of diameter 1420.
    p.pick("ComboBox47", 14);
    EXPECT_EQ(p.text("Edit70"), "5");
    EXPECT_EQ(p.text("Edit71"), "");
    p.click("Button71");
    EXPECT_EQ(p.text("Edit71"), "3677");
    // Another diameter puts the input back whatever the box.
    p.pick("ComboBox46", 16);
    EXPECT_EQ(p.text("Edit70"), "1");
    // Unchecked, a wall change puts it back too.
    p.type("Edit70", "5");
    // This second click unchecks the box; the assert below confirms that before the wall change is
    // tested.
    p.check("CheckBox2");
    ASSERT_FALSE(p.box("CheckBox2")->isChecked());
    p.pick("ComboBox47", 2);
    EXPECT_EQ(p.text("Edit70"), "1");
}

// The clear button Button72 and the mode group each uncheck the box.
TEST(SpiralSeamPipePage, ClearAndModeChangeUncheckTheBox)
{
    PipeDriver p(spiralSeam);
    p.check("CheckBox2");
    p.click("Button72");
    EXPECT_FALSE(p.box("CheckBox2")->isChecked());
    p.check("CheckBox2");
    p.choose("RadioGroup35", 1);
    EXPECT_FALSE(p.box("CheckBox2")->isChecked());
}

TEST(WaterGasPipePage, BoreChangeShowsTheOuterDiameterAndOffersTheWalls)
{
    PipeDriver p(waterGas);
    // Bore index 3 is nominal bore 10, with outer diameter 17,0 in Label228. The check box stays
    // disabled until a wall is picked. Wall 3 (2.35) then gives 0,85 for input 1, as in the factor
    // table.
    p.pick("ComboBox43", 3);
    EXPECT_EQ(p.text("Label228"), "17,0");
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "2.0", "2.2", "2.35", "2.8"}));
    EXPECT_EQ(p.text("ComboBox42"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox42")->itemIndex(), -1);
    EXPECT_FALSE(p.box("CheckBox1")->isEnabled());
    p.pick("ComboBox42", 3);
    EXPECT_TRUE(p.box("CheckBox1")->isEnabled());
    p.check("CheckBox1");
    ASSERT_TRUE(p.box("CheckBox1")->isChecked());
    p.click("Button67");
    EXPECT_EQ(p.text("Edit67"), "0,85");

    // Another bore: its diameter and walls; the result stays; the box unchecked and disabled.
    p.pick("ComboBox43", 12);
    EXPECT_EQ(p.text("Label228"), "101,3");
    EXPECT_EQ(p.text("ComboBox42"), NoSelection);
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "3.5", "4.0", "4.5"}));
    EXPECT_EQ(p.text("Edit67"), "0,85");
    EXPECT_FALSE(p.box("CheckBox1")->isChecked());
    EXPECT_FALSE(p.box("CheckBox1")->isEnabled());
    // A typed bore keeps the diameter shown and leaves the header item alone.
    p.type("ComboBox43", "150");
    EXPECT_EQ(p.text("Label228"), "101,3");
    EXPECT_EQ(p.walls(), QStringList({NoSelection}));
    // Bore 15 is nominal bore 150, with outer diameter 165,0.
    p.pick("ComboBox43", 15);
    EXPECT_EQ(p.text("Label228"), "165,0");
    // The header item: no diameter, no walls.
    p.pick("ComboBox43", 0);
    EXPECT_EQ(p.text("Label228"), "0");
    EXPECT_EQ(p.walls(), QStringList({NoSelection}));
}

TEST(WaterGasPipePage, ClearResetsTheChoiceAndTheBox)
{
    PipeDriver p(waterGas);
    // Bore 4 (15) with wall 3 (2.8) and input 5: 5 × 1,28 = 6,4.
    EXPECT_EQ(p.calculate(4, 3, "5"), "6,4");
    p.check("CheckBox1");
    const QStringList walls = p.walls();
    p.click("Button68");
    // The clear leaves both lists at index 0, keeps the walls of bore 15 and resets the diameter
    // to 0.
    EXPECT_EQ(p.combo("ComboBox43")->itemIndex(), 0);
    EXPECT_EQ(p.text("ComboBox43"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox42")->itemIndex(), 0);
    EXPECT_EQ(p.walls(), walls);
    EXPECT_EQ(p.text("Edit66"), "1");
    EXPECT_EQ(p.text("Label228"), "0");
    EXPECT_EQ(p.text("Edit67"), "");
    EXPECT_FALSE(p.box("CheckBox1")->isChecked());
    EXPECT_FALSE(p.box("CheckBox1")->isEnabled());
}

TEST(WaterGasPipePage, ModeChangeWithoutTheBoxResetsTheChoiceWithoutClearing)
{
    // Without the box, the mode change resets both lists to 0, the input to 1 and the diameter to
    // 0, and empties the result. It leaves the wall items and the box's enabled state alone.
    PipeDriver p(waterGas);
    EXPECT_EQ(p.calculate(4, 3, "5"), "6,4");
    const QStringList walls = p.walls();
    p.choose("RadioGroup33", 1);
    EXPECT_EQ(p.combo("ComboBox43")->itemIndex(), 0);
    EXPECT_EQ(p.combo("ComboBox42")->itemIndex(), 0);
    EXPECT_EQ(p.walls(), walls);
    EXPECT_EQ(p.text("Edit66"), "1");
    EXPECT_EQ(p.text("Label228"), "0");
    EXPECT_EQ(p.text("Edit67"), "");
    // The box is left as it was: enabled since the wall was picked.
    EXPECT_TRUE(p.box("CheckBox1")->isEnabled());
    EXPECT_EQ(textsOf(p, waterGas.labels), QStringList({MassCaption, KilogramsUnit, LengthCaption, MetresUnit}));
    p.choose("RadioGroup33", 0);
    // Back in mode 0 the result unit reads the singular kilograms unit.
    EXPECT_EQ(p.text("Label193"), KilogramsUnit);
}

// Mended: with the box checked the mode change kept the captions of the mode before, so a length
// stood under "Масса:"; now the captions follow the mode while the choice and the input stay.
TEST(WaterGasPipePage, ModeChangeWithTheBoxKeepsTheChoiceAndSwapsTheCaptions)
{
    PipeDriver p(waterGas);
    // 2 × 1,28 for bore 15 with wall 2.8.
    EXPECT_EQ(p.calculate(4, 3, "2"), "2,56");
    p.check("CheckBox1");
    p.choose("RadioGroup33", 1);
    EXPECT_EQ(p.text("Edit67"), "");
    EXPECT_EQ(p.combo("ComboBox43")->itemIndex(), 4);
    EXPECT_EQ(p.combo("ComboBox42")->itemIndex(), 3);
    EXPECT_EQ(p.text("Edit66"), "2");
    EXPECT_EQ(p.text("Label228"), "21,3");
    EXPECT_TRUE(p.box("CheckBox1")->isChecked());
    EXPECT_EQ(textsOf(p, waterGas.labels), QStringList({MassCaption, KilogramsUnit, LengthCaption, MetresUnit}));
    p.click("Button67");
    // The length mode multiplies the kept input 2 by the reverse factor 0,78125, giving 1,5625.
    EXPECT_EQ(p.text("Edit67"), "1,5625");
    p.choose("RadioGroup33", 0);
    EXPECT_EQ(p.text("Label192"), MassCaption);
    p.click("Button67");
    EXPECT_EQ(p.text("Edit67"), "2,56");
}

// The three diameter labels should be shown or hidden together. Each helper requires all three to
// agree, so neither holds while they differ.
struct CastIronPipePage : testing::Test {
    PipeDriver p{castIron};
    platform::RadioGroup *kinds() const { return p.find<platform::RadioGroup>("RadioGroup37"); }
    bool diameterShown() const { return p.visible("Label229") && p.visible("Label230") && p.visible("Label231"); }
    bool diameterHidden() const { return !p.visible("Label229") && !p.visible("Label230") && !p.visible("Label231"); }
};

// At start the bore items carry no decimal part, unlike the lists that the kind change writes
// later.
TEST_F(CastIronPipePage, StartsWithTheSocketJointedPipes)
{
    EXPECT_EQ(kinds()->title(), "Труба чугунная");
    EXPECT_EQ(kinds()->itemIndex(), 0);
    EXPECT_EQ(kinds()->button(0)->text(), "С раструбным соединением");
    EXPECT_EQ(kinds()->button(1)->text(), "Канализационная");
    EXPECT_EQ(kinds()->button(2)->text(), "Фланцевая стыкосварная");
    EXPECT_EQ(p.combo("ComboBox50")->items(),
              QStringList({NotSelected, "65", "100", "150", "200", "250", "300", "400"}));
    EXPECT_TRUE(diameterShown());
    EXPECT_EQ(p.text("Label229"), OuterDiameterCaption);
    // The diameter value label uses a decimal point, not the comma used in results.
    EXPECT_EQ(p.text("Label231"), "0.0");
    EXPECT_EQ(textColour(p.find("Label229")), QColor(Qt::red));
    EXPECT_EQ(textColour(p.find("Label230")), QColor(Qt::red));
    EXPECT_EQ(p.page->statusText(), CastIronStatus[0]);
}

TEST_F(CastIronPipePage, KindChangeNamesTheKindAndOffersItsBores)
{
    // Bore 7 (400) with wall 13.8 gives 552,6 and a diameter of 429.0.
    EXPECT_EQ(p.calculate(7, 1), "552,6");
    EXPECT_EQ(p.text("Label231"), "429.0");
    p.choose("RadioGroup37", 1);
    // Kind 1 writes its status to the host exactly once. It hides the diameter and offers its own
    // bores after a header. It keeps the walls of the previous bore (13.8), the result and the
    // input.
    EXPECT_EQ(p.host.infoTexts, QStringList({CastIronStatus[1]}));
    EXPECT_EQ(p.page->statusText(), CastIronStatus[1]);
    EXPECT_TRUE(diameterHidden());
    EXPECT_EQ(p.combo("ComboBox50")->items(), QStringList({NoSelection, "50.0", "100.0", "150.0"}));
    EXPECT_EQ(p.combo("ComboBox50")->itemIndex(), -1);
    EXPECT_EQ(p.text("ComboBox50"), NotSelected);
    EXPECT_EQ(p.text("ComboBox51"), NotSelected);
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "13.8"}));
    EXPECT_EQ(p.text("Edit75"), "552,6");
    EXPECT_EQ(p.text("Edit74"), "1");

    p.choose("RadioGroup37", 2);
    EXPECT_EQ(p.host.infoTexts.last(), CastIronStatus[2]);
    EXPECT_EQ(p.combo("ComboBox50")->items(), QStringList({NoSelection, "100.0", "150.0"}));
    // Kind 2's bore 2 is 150.0 with wall 9.2; the hidden diameter label stays at 0.0.
    p.pick("ComboBox50", 2);
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "9.2"}));
    EXPECT_EQ(p.text("Label231"), "0.0");

    p.choose("RadioGroup37", 0);
    EXPECT_EQ(p.host.infoTexts.last(), CastIronStatus[0]);
    EXPECT_TRUE(diameterShown());
    EXPECT_EQ(p.text("Label231"), "0.0");
    // Back on kind 0 the bores are rewritten with a header and a .0 part, and bore 1 (65) shows
    // diameter 81.0.
    EXPECT_EQ(p.combo("ComboBox50")->items(),
              QStringList({NoSelection, "65.0", "100.0", "150.0", "200.0", "250.0", "300.0", "400.0"}));
    p.pick("ComboBox50", 1);
    EXPECT_EQ(p.text("Label231"), "81.0");
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "7.4"}));
}

TEST_F(CastIronPipePage, BoreChangeShowsNotSelectedAndWallChangeEmptiesTheResult)
{
    EXPECT_EQ(p.calculate(2, 1), "66,7");
    // Bore 3 (150) shows 170.0 and a wall list reading not-selected, but the result 66,7 stays
    // until a wall is picked.
    p.pick("ComboBox50", 3);
    EXPECT_EQ(p.text("ComboBox51"), NotSelected);
    EXPECT_EQ(p.text("Label231"), "170.0");
    EXPECT_EQ(p.text("Edit75"), "66,7");
    p.pick("ComboBox51", 1);
    EXPECT_EQ(p.text("Edit75"), "");
    // The header item only writes the wall list's text.
    p.pick("ComboBox50", 0);
    EXPECT_EQ(p.text("ComboBox51"), NotSelected);
    EXPECT_EQ(p.text("Label231"), "170.0");
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "9.2"}));
}

// Mended: after the clear the calculation wrote nothing at all.
TEST_F(CastIronPipePage, ClearKeepsTheKindAndTheCalculationThenGivesTheNoChoiceText)
{
    p.choose("RadioGroup37", 1);
    // Kind 1, bore 3, wall 1 and input 2: 2 × 20,9 = 41,8.
    EXPECT_EQ(p.calculate(3, 1, "2"), "41,8");
    p.click("Button76");
    EXPECT_EQ(p.combo("ComboBox50")->itemIndex(), 0);
    EXPECT_EQ(p.text("ComboBox50"), NoSelection);
    EXPECT_EQ(p.combo("ComboBox51")->itemIndex(), 0);
    EXPECT_EQ(p.text("Edit74"), "1");
    EXPECT_EQ(p.text("Edit75"), "");
    EXPECT_EQ(p.text("Label231"), "0.0");
    EXPECT_EQ(kinds()->itemIndex(), 1);
    EXPECT_TRUE(diameterHidden());
    // After the clear, the next calculation writes the no-choice text and raises no warning.
    p.click("Button75");
    EXPECT_EQ(p.text("Edit75"), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
}

TEST_F(CastIronPipePage, ModeChangeClearsAndKeepsTheKind)
{
    // Kind 2 survives the mode change, so the length mode for bore 1 with input 1 gives that
    // kind's reverse factor, 0,03472.
    p.choose("RadioGroup37", 2);
    p.calculate(1, 1, "3");
    p.choose("RadioGroup38", 1);
    EXPECT_EQ(kinds()->itemIndex(), 2);
    EXPECT_EQ(p.text("Edit75"), "");
    EXPECT_EQ(p.text("Label231"), "0.0");
    EXPECT_EQ(p.calculate(1, 1), "0,03472");
}

struct SquarePipePage : testing::Test {
    PipeDriver p{square};
};

TEST_F(SquarePipePage, StartsWithItsStandardAndAnEmptyWallList)
{
    EXPECT_EQ(p.text("Label254"), "ГОСТ 8639-82");
    EXPECT_TRUE(p.walls().isEmpty());
    // The wall list stays empty until a size is picked; size 20 (180) then offers its five walls
    // after a header.
    p.pick("ComboBox55", 20);
    EXPECT_EQ(p.walls(), QStringList({NoSelection, "8.0", "9.0", "10.0", "12.0", "14.0"}));
}

TEST_F(SquarePipePage, SizeChangeKeepsTheResultUntilAWallIsPicked)
{
    // Size 2 with wall 2 gives 0,605. A new size leaves the wall list unpicked with the
    // not-selected text and keeps the old result. Only a wall pick empties the result, and it
    // keeps the typed input 4.
    EXPECT_EQ(p.calculate(2, 2), "0,605");
    p.pick("ComboBox55", 3);
    EXPECT_EQ(p.text("ComboBox56"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox56")->itemIndex(), -1);
    EXPECT_EQ(p.text("Edit84"), "0,605");
    p.type("Edit83", "4");
    p.pick("ComboBox56", 1);
    EXPECT_EQ(p.text("Edit84"), "");
    EXPECT_EQ(p.text("Edit83"), "4");
}

TEST_F(SquarePipePage, ClearEmptiesTheWallList)
{
    p.calculate(5, 2, "3");
    // Unlike the clear on the welded pages, this clear empties the wall list.
    p.click("Button82");
    EXPECT_EQ(p.combo("ComboBox55")->itemIndex(), 0);
    EXPECT_EQ(p.text("ComboBox55"), NotSelected);
    EXPECT_TRUE(p.walls().isEmpty());
    EXPECT_EQ(p.text("ComboBox56"), NotSelected);
    EXPECT_EQ(p.text("Edit83"), "1");
    EXPECT_EQ(p.text("Edit84"), "");
}

TEST_F(SquarePipePage, ModeChangeClearsAndWritesTheTwoCaptions)
{
    p.calculate(5, 2, "3");
    // The mode change clears as the clear does, then writes the tonnes mass caption and the padded
    // length caption. The length label must be wide enough to show its longer text whole.
    p.choose("RadioGroup42", 1);
    EXPECT_TRUE(p.walls().isEmpty());
    EXPECT_EQ(p.combo("ComboBox55")->itemIndex(), 0);
    EXPECT_EQ(p.text("Edit84"), "");
    EXPECT_EQ(p.text("Label250"), "Масса, в тоннах");
    EXPECT_EQ(p.text("Label252"), "    Длина, в метрах");
    EXPECT_GE(p.find("Label252")->width(), p.find("Label252")->sizeHint().width());
    p.choose("RadioGroup42", 0);
    EXPECT_EQ(p.text("Label250"), LengthInMetres);
    EXPECT_EQ(p.text("Label252"), MassInKilograms);
}

} // namespace
