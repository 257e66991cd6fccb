/*
 * Tests pages built with the earlier edition, metal::stalmera(). On each page listed in unitCases,
 * the unit captions read that edition's words through a round trip of mode changes. It also checks
 * the balls page's unrounded extended-precision results and, through the EarlierEqualAngle
 * fixture, the width and thickness lists, factors and no-choice cases of its equal-angle page 18.
 * The seamless tube page's notes and tolerance dialog and the cast iron page's status text close
 * the file.
 */
#include "metal/texts.h"
#include "page_controls.h"

#include <metal/editions/stalmera.h>

#include <QDialog>

// The pages of the earlier edition: the same pages in its unit words, its own equal-angle page and
// the pages whose handlers differ.

using namespace expected;

namespace {

const metal::Edition &earlier() { return metal::stalmera(); }

// The object names of the mode group and the two unit labels. The input label's name is not always
// the lower one, as on pages 11, 26 and 37.
struct UnitCase {
    int page;
    const char *mode;
    const char *inputUnit;
    const char *resultUnit;
    const char *measure; // the page's measure word
};

const UnitCase unitCases[] = {
    {1, "RadioGroup2", "Label9", "Label11", "метры"},      {2, "RadioGroup1", "Label3", "Label5", "метры"},
    {3, "RadioGroup4", "Label14", "Label16", "метры"},     {4, "RadioGroup5", "Label19", "Label21", "метры"},
    {5, "RadioGroup6", "Label24", "Label26", "метры"},     {6, "RadioGroup7", "Label29", "Label31", "шт."},
    {7, "RadioGroup8", "Label34", "Label36", "метры"},     {8, "RadioGroup9", "Label40", "Label42", "метры"},
    {9, "RadioGroup10", "Label46", "Label48", "кв.метры"}, {11, "RadioGroup11", "Label56", "Label54", "метры"},
    {13, "RadioGroup14", "Label69", "Label71", "метры"},   {15, "RadioGroup15", "Label74", "Label76", "метры"},
    {16, "RadioGroup16", "Label79", "Label81", "метры"},   {17, "RadioGroup17", "Label84", "Label86", "метры"},
    {18, "RadioGroup18", "Label90", "Label92", "метры"},   {22, "RadioGroup22", "Label114", "Label116", "метры"},
    {23, "RadioGroup23", "Label120", "Label122", "метры"}, {24, "RadioGroup24", "Label126", "Label128", "п. м. круга"},
    {25, "RadioGroup25", "Label131", "Label133", "метры"}, {26, "RadioGroup26", "Label148", "Label146", "метры"},
    {28, "RadioGroup27", "Label152", "Label154", "штук"},  {29, "RadioGroup28", "Label161", "Label163", "кв.метры"},
    {30, "RadioGroup29", "Label167", "Label169", "метры"}, {31, "RadioGroup30", "Label173", "Label175", "метры"},
    {32, "RadioGroup31", "Label178", "Label180", "метры"}, {33, "RadioGroup32", "Label183", "Label185", "метры"},
    {34, "RadioGroup33", "Label191", "Label193", "метры"}, {35, "RadioGroup34", "Label199", "Label201", "метры"},
    {36, "RadioGroup35", "Label207", "Label209", "метры"}, {37, "RadioGroup36", "Label212", "Label211", "метры"},
    {38, "RadioGroup38", "Label223", "Label225", "метры"},
};

// As designed, after a change to the measure by mass and after the change back, the unit captions
// read the edition's words, never the later edition's.
TEST(EarlierEdition, ModeCaptionsUseItsUnitWords)
{
    for (const UnitCase &c : unitCases) {
        SCOPED_TRACE(QString("abcPage%1").arg(c.page).toStdString());
        PageDriver p(c.page, earlier());
        EXPECT_EQ(p.text(c.inputUnit), c.measure);
        EXPECT_EQ(p.text(c.resultUnit), "килограммы");
        // By-mass mode swaps the words: the input unit reads kilograms and the result unit the
        // page's measure.
        p.choose(c.mode, 1);
        EXPECT_EQ(p.text(c.inputUnit), "килограммы");
        EXPECT_EQ(p.text(c.resultUnit), c.measure);
        p.choose(c.mode, 0);
        EXPECT_EQ(p.text(c.inputUnit), c.measure);
        EXPECT_EQ(p.text(c.resultUnit), "килограммы");
    }
}

TEST(EarlierEdition, BallsAreWrittenUnroundedAndInExtendedPrecision)
{
    PageDriver p(6, earlier());
    p.click("Button12");
    // No ball is chosen at start, so the result is the no-choice text.
    EXPECT_EQ(p.text("Edit12"), NoSelection);
    p.pick("ComboBox6", 1);
    p.choose("RadioGroup7", 1);
    p.click("Button12");
    // Seven significant digits, where the later edition gives 71,43.
    EXPECT_EQ(p.text("Edit12"), "71,42857");
    // Beyond the double range but within the extended one: no overflow here.
    p.type("Edit11", "1e4930");
    p.click("Button12");
    // 1e4930 × 71,42857 = 7,142857E4931, which the extended type holds, so no overflow box
    // appears.
    EXPECT_EQ(p.text("Edit12"), "7,142857E4931");
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    // The header item gives the no-choice text without parsing "abc".
    p.pick("ComboBox6", 0);
    p.type("Edit11", "abc");
    p.click("Button12");
    EXPECT_EQ(p.text("Edit12"), NoSelection);
}

// The earlier equal-angle page: widths with a header item, thickness lists with one, factors for
// the mass by length of the widths 20 to 100 mm only.
struct EarlierEqualAngle : testing::Test {
    PageDriver p{18, earlier()};

    // A negative thickness skips the pick, so the thickness list keeps whatever the width change
    // or an earlier pick left.
    QString calculate(int width, int thickness, const QString &input)
    {
        p.pick("ComboBox19", width);
        if (thickness >= 0)
            p.pick("ComboBox18", thickness);
        p.type("Edit33", input);
        p.click("Button35");
        return p.text("Edit34");
    }
};

TEST_F(EarlierEqualAngle, StartsWithHeaderItems)
{
    // 27 widths behind the header, the last being 250.
    EXPECT_EQ(p.combo("ComboBox19")->count(), 28);
    EXPECT_EQ(p.combo("ComboBox19")->itemText(0), NotSelected);
    EXPECT_EQ(p.combo("ComboBox19")->itemText(27), "250");
    // Until a width is picked, the thickness list holds only its header.
    EXPECT_EQ(p.combo("ComboBox18")->items(), QStringList({NotSelected}));
    EXPECT_EQ(p.text("ComboBox18"), NotSelected);
}

TEST_F(EarlierEqualAngle, ComputesTheMassOfTheTabulatedWidths)
{
    const struct {
        int width, thickness;
        const char *input, *result;
    } cases[] = {
        {1, 2, "2", "2,3"},    // 20 × 4
        {17, 8, "1", "23,3"},  // 100 × 16
        {15, 3, "1", "8,51"},  // 80 × 7, printed 8.91, a misprint
        {13, 1, "1", "4,87"},  // 70 × 4,5
        {2, 3, "1e3", "1780"}, // 25 × 5, which the later edition lacks
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.result);
        EXPECT_EQ(calculate(c.width, c.thickness, c.input), c.result);
    }
}

TEST_F(EarlierEqualAngle, WidthChangeWritesTheThicknessHeaderAndEmptiesTheResult)
{
    calculate(1, 1, "1");
    // Picking a width refills the thickness list with a NoSelection header, selects nothing and
    // empties the result.
    p.pick("ComboBox19", 7);
    EXPECT_EQ(p.text("ComboBox18"), NoSelection);
    EXPECT_EQ(p.text("Edit34"), "");
    EXPECT_EQ(p.combo("ComboBox18")->items(), QStringList({NoSelection, "3", "4", "5", "6"}));
    EXPECT_EQ(p.combo("ComboBox18")->itemIndex(), -1);
    p.pick("ComboBox19", 0);
    EXPECT_EQ(p.combo("ComboBox18")->items(), QStringList({NoSelection}));
    p.pick("ComboBox19", 25);
    EXPECT_EQ(p.combo("ComboBox18")->items(),
              QStringList({NoSelection, "12", "13", "14", "16", "18", "20", "24", "25", "30"}));
    // Typed over: the thicknesses of the last width stay.
    p.type("ComboBox19", "2");
    EXPECT_EQ(p.text("ComboBox18"), NoSelection);
    // Header plus the nine thicknesses of width 25: typing over the width list leaves them.
    EXPECT_EQ(p.combo("ComboBox18")->count(), 10);
}

// Where the edition holds no factor, and wherever a list stands at its header item or selects
// nothing, the result reads the no-choice text, without reading the input.
TEST_F(EarlierEqualAngle, WithoutAFactorWritesTheNoChoiceText)
{
    // No width is picked here, so the no-choice text comes without reading "abc".
    p.type("Edit33", "abc");
    p.click("Button35");
    EXPECT_EQ(p.text("Edit34"), NoSelection);
    // In order: the width header; a width without a picked thickness; the thickness header; width
    // 18, past the 100 mm of width 17; the last width, 250; and by-mass mode, which holds no
    // factors even for 20 × 4.
    const struct {
        int mode, width, thickness;
    } cases[] = {{0, 0, -1}, {0, 1, -1}, {0, 1, 0}, {0, 18, 1}, {0, 27, 7}, {1, 1, 1}, {1, 17, 8}};
    // All cases run on one page, so each sets its mode before picking.
    for (const auto &c : cases) {
        SCOPED_TRACE(QString("mode %1 width %2 thickness %3").arg(c.mode).arg(c.width).arg(c.thickness).toStdString());
        p.choose("RadioGroup18", c.mode);
        EXPECT_EQ(calculate(c.width, c.thickness, "abc"), NoSelection);
    }
    // "abc" was never parsed, so no error box appeared.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(EarlierEqualAngle, ClearKeepsTheThicknessesOfTheLastWidth)
{
    calculate(9, 6, "1");
    EXPECT_EQ(p.text("Edit34"), "5,82");
    // The clear shows both lists at their header text but keeps the seven thicknesses of width 9
    // and, as the next calculation shows, the width and thickness picked before.
    p.click("Button36");
    EXPECT_EQ(p.text("ComboBox19"), NotSelected);
    EXPECT_EQ(p.text("ComboBox18"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox18")->count(), 7);
    p.click("Button35");
    EXPECT_EQ(p.text("Edit34"), "5,82");
}

TEST(EarlierEdition, SeamlessNotesShowFromTheStartAndTheButtonOpensTheTolerances)
{
    PageDriver p(35, earlier());
    EXPECT_TRUE(p.find("Label233")->isVisible());
    EXPECT_TRUE(p.find("Label234")->isVisible());
    EXPECT_EQ(p.text("Label233"), "Размеры труб, взятые в скобки, при проекти- ");
    // Tube item 1 swaps both note lines. Item 4 brings back the first text, still visible.
    p.pick("ComboBox44", 1);
    EXPECT_EQ(p.text("Label233"), "Применяют в договорно-правовых отношениях");
    EXPECT_EQ(p.text("Label234"), "по экономическому и научно-техническому сотрудничеству");
    p.pick("ComboBox44", 4);
    EXPECT_EQ(p.text("Label233"), "Размеры труб, взятые в скобки, при проекти- ");
    EXPECT_TRUE(p.find("Label233")->isVisible());

    auto *button = p.find<QPushButton>("Button77");
    EXPECT_EQ(button->text(), "Отклонения");
    EXPECT_EQ(button->geometry(), QRect(248, 48, 75, 25));
    // The button sits directly on the page, not inside a group box.
    EXPECT_EQ(button->parentWidget(), p.page.get());

    p.click("Button77");
    ASSERT_EQ(p.host.dialogs.size(), 1);
    // The host records the dialog as a callable. Calling it here creates the dialog, and the
    // unique_ptr owns it.
    const std::unique_ptr<QDialog> tolerances = p.host.dialogs[0]();
    EXPECT_EQ(tolerances->objectName(), "Form1");
    EXPECT_EQ(tolerances->windowTitle(), "Отклонения");
}

TEST(EarlierEdition, CastIronKindsWriteTheirStatusText)
{
    PageDriver p(38, earlier());
    // Kind 1 sends the status text to the host and also stores it as the page's status.
    p.choose("RadioGroup37", 1);
    EXPECT_EQ(p.host.infoTexts.last(), "Текущий расчет: Труба чугунная, Канализационная");
    EXPECT_EQ(p.page->statusText(), "Текущий расчет: Труба чугунная, Канализационная");
}

} // namespace
