#include "page_checks.h"

// What the rolled metal pages share: factor rows through the real pages in both modes, the clear
// and the mode change, no valid choice, bad input and overflow. Each family's own behaviour is in
// its own file.

using namespace expected;

namespace {

// The rolled metal pages, the texts they write when no valid size is chosen, and the reverse factor
// of their first size (and thickness).
struct RolledPage {
    int number;
    QString noChoice;
    QString firstReverse;
};

const RolledPage rolledPages[] = {
    {7, NoSelection, "2,29885"},  {8, NoSelection, "2,63158"}, {24, NotSelected, "6,49351"},
    {25, NotSelected, "3,53357"}, {26, NotSelected, "14,085"}, {30, NotSelected, "3,53357"},
    {31, NotSelected, "6,49351"}, {39, NoSelection, "5,3191"},
};

const RolledPage &rolledPage(int number)
{
    return *std::find_if(std::begin(rolledPages), std::end(rolledPages),
                         [number](const RolledPage &page) { return page.number == number; });
}

const FactorRow rowCases[] = {
    // hexagons: first, the one off the area rule, last
    {7, 1, "8", "0,435", "2,29885"},
    {7, 27, "47", "14,95", "0,06689"},
    {7, 41, "100", "67,98", "0,01471"},
    // round bars: first with its blank, the tabulated values off the rule, last
    {24, 1, "5 ", "0,154", "6,49351"},
    {24, 2, "5,5", "0,186", "5,37634"},
    {24, 26, "27", "4,5", "0,22222"},
    {24, 51, "54", "17,98", "0,05562"}, // printed 17,65 and 0,05666, a misprint
    {24, 57, "63", "24,47", "0,04087"},
    {24, 100, "270", "449,22", "0,00223"},
    // ordinary squares: reverse of the small sides from the mass to three places, held masses
    {25, 1, "6", "0,28", "3,53357"},
    {25, 2, "6,3*", "0,31", "3,21543"},
    {25, 3, "7", "0,39", "2,5974"},
    {25, 34, "38", "11,24", "0,08897"},
    {25, 58, "105", "86,57", "0,01155"},
    {25, 63, "130", "132,67", "0,00754"},
    // calibrated squares: reverse to three places above 10, held masses
    {26, 1, "3", "0,071", "14,085"},
    {26, 2, "3,2", "0,08", "12,5"},
    {26, 9, "6,3", "0,311", "3,21543"},
    {26, 39, "36", "10,2", "0,09804"},
    {26, 40, "37*", "10,75", "0,09302"},
    {26, 64, "100", "78,5", "0,01274"},
    // square bar stock: three places below 1 kg/m, halves rounded up
    {30, 1, "6", "0,283", "3,53357"},
    {30, 6, "11", "0,95", "1,05263"},
    {30, 25, "30", "7,07", "0,14144"},
    {30, 36, "50", "19,63", "0,05094"},
    {30, 62, "170", "226,87", "0,00441"},
    {30, 65, "200", "314", "0,00318"},
    // round bar stock: π as 3.14, no 85
    {31, 1, "5", "0,154", "6,49351"},
    {31, 7, "8", "0,394", "2,53807"},
    {31, 11, "12", "0,887", "1,1274"},
    {31, 67, "87", "46,64", "0,02144"},
    {31, 79, "135", "112,31", "0,0089"},
    {31, 99, "270", "449,23", "0,00223"},
};

// The bar stock pages' mode change selects the header: the sizes are chosen again in each mode.
TEST(RolledMetalTables, OneListPages)
{
    for (const FactorRow &row : rowCases)
        expectFactorRow(row);
}

const FactorRow pairCases[] = {
    // strip: first and last pair, the half rounded up, the ends of lists of other lengths
    {8, 1, "12", 1, "4", "0,38", "2,63158"},
    {8, 1, "12", 5, "8", "0,75", "1,33333"},
    {8, 3, "16", 1, "4", "0,5", "2"},
    {8, 5, "20", 2, "5", "0,79", "1,26582"},
    {8, 7, "25", 9, "12", "2,36", "0,42373"},
    {8, 17, "63", 22, "50", "24,73", "0,04044"},
    {8, 25, "100", 23, "56", "43,96", "0,02275"},
    {8, 37, "200", 19, "36", "56,52", "0,01769"},
    {8, 37, "200", 24, "60", "94,2", "0,01062"},
    // tape: first and last, reverse factors cut to four or three places, held values
    {39, 1, "20", 1, "1.2", "0,188", "5,3191"},
    {39, 1, "20", 3, "1.5", "0,236", "4,236"},
    {39, 3, "25", 3, "1.5", "0,294", "3,401"},
    {39, 3, "25", 8, "2.5", "0,491", "2,0408"},
    {39, 3, "25", 9, "3.0", "0,589", "1,6977"}, // printed reverse 1,7241, a misprint
    {39, 4, "28", 3, "1.5", "0,327", "3,0581"},
    {39, 6, "32", 6, "2.2", "0,553", "1,8083"}, // printed reverse 1,8761, a misprint
    {39, 7, "36", 1, "1.4", "0,396", "2,5252"},
    {39, 14, "70", 1, "2.0", "1,072", "0,9328"},
    {39, 17, "85", 2, "2.2", "1,468", "0,6811"}, // printed 1,486 and 0,673, a misprint
    {39, 20, "110", 3, "3.5", "3,022", "0,331"},
    {39, 28, "200", 1, "2.5", "3,92", "0,2551"},
    {39, 28, "200", 6, "5.0", "7,85", "0,1273"},
    {39, 30, "220", 4, "4.5", "7,772", "0,12886"},
    {39, 30, "220", 5, "5.0", "8,635", "0,1158"},
};

TEST(RolledMetalTables, WidthAndThicknessPages)
{
    for (const FactorRow &pair : pairCases)
        expectFactorRow(pair);
}

TEST(RolledMetalPages, ProductsOfOtherInputs)
{
    const Product products[] = {
        {24, 1, 17, -1, "3", "1,5"},        {24, 0, 100, -1, "2", "898,44"},  {25, 0, 63, -1, "2", "265,34"},
        {26, 0, 64, -1, "2", "157"},        {31, 1, 17, -1, "3", "1,5"},      {31, 0, 99, -1, "2", "898,46"},
        {7, 0, 14, -1, "-2,5", "-7,5"},     {30, 0, 65, -1, "1e3", "314000"}, {8, 1, 37, 24, "0", "0"},
        {39, 0, 1, 1, "0,001", "0,000188"},
    };
    for (const Product &product : products)
        expectProduct(product);
}

// The first sizes' reverse factors exceed 1, so that 1e4932 overflows.
TEST(RolledMetalPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBoxAndKeepsTheResult)
{
    for (const RolledPage &page : rolledPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        expectBadInputsKeepTheResult(p, c, {.mode = 1, .size = 1, .subSize = c.subSize.isEmpty() ? -1 : 1},
                                     page.firstReverse, "1e4932");
    }
}

// The header item gives the page's no-choice text without reading the input. With no size
// selected at all (at start, or typed) the pages that wrote nothing, so that an earlier result
// stayed beside another size, write the no-choice text too (mended: the round bar, the bar stock,
// the strip and the tape pages).
TEST(RolledMetalPages, NoValidChoiceGivesThePagesNoChoiceTextWithoutReadingTheInput)
{
    for (const RolledPage &page : rolledPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        // The tape's header warns, see its own tests.
        expectNoSizeGivesTheNoChoiceText(p, c, page.noChoice, "1", c.subSize.isEmpty() ? -1 : 1,
                                         page.number == 39 ? HeaderItem::Warns : HeaderItem::GivesTheNoChoiceText);
    }
}

// The mode change swaps the captions and clears: before the captions on the bar, square and tape
// pages, after them on the hexagon and strip pages.
TEST(RolledMetalPages, ModeChangeSwapsTheCaptionsAndClears)
{
    const struct {
        int page;
        ModeLabels labels;
        QString lengthUnit;
        Cleared cleared;
    } pages[] = {
        {7, {"Label33", "Label34", "Label35", "Label36"}, MetresUnit, Cleared::AfterTheCaptions},
        {8, {"Label39", "Label40", "Label41", "Label42"}, MetresUnit, Cleared::AfterTheCaptions},
        {24, {"Label129", "Label126", "Label127", "Label128"}, RoundMetreUnit, Cleared::BeforeTheCaptions},
        {25, {"Label130", "Label131", "Label132", "Label133"}, MetresUnit, Cleared::BeforeTheCaptions},
        {26, {"Label149", "Label148", "Label145", "Label146"}, MetresUnit, Cleared::BeforeTheCaptions},
        {30, {"Label166", "Label167", "Label168", "Label169"}, MetresUnit, Cleared::BeforeTheCaptions},
        {31, {"Label172", "Label173", "Label174", "Label175"}, MetresUnit, Cleared::BeforeTheCaptions},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        calculateFirst(p, c, "2");
        expectModeChangeSwapsTheCaptions(p, c, page.labels, LengthCaption, page.lengthUnit, page.cleared);
    }
}

// The clear writes its texts in the page's order; the lists written by their text keep their
// positions, so the next calculation uses the sizes chosen before; the bar stock pages select
// their header instead.
TEST(RolledMetalPages, ClearWritesItsTextsInThePagesOrder)
{
    const struct {
        int page;
        QStringList order;
        QString listText;
        bool keepsTheSize;
    } pages[] = {
        {7, {"ComboBox7", "Edit14", "Edit13"}, NoSelection, true},
        // The strip's width list shows "Не выбрано" since the width was picked.
        {8, {"ComboBox9", "Edit15", "Edit16"}, NotSelected, true},
        {24, {"ComboBox30", "Edit45", "Edit46"}, NotSelected, true},
        {25, {"ComboBox31", "Edit47", "Edit48"}, NotSelected, true},
        {26, {"ComboBox34", "Edit53", "Edit52"}, NotSelected, true},
        {30, {"Edit58", "Edit59", "ComboBox38"}, NotSelected, false},
        {31, {"Edit60", "Edit61", "ComboBox39"}, NotSelected, false},
        {39, {"ComboBox52", "ComboBox53", "Edit77", "Edit76"}, NotSelected, true},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        const QString forOne = calculateFirst(p, c, "1");
        p.type(c.input, "2");
        p.click(c.calc);
        QStringList watched = {c.size, c.subSize, c.input, c.result};
        watched.removeAll(QString());
        WrittenTexts written(p, watched);
        p.click(c.clear);
        EXPECT_EQ(written.order(), page.order);
        EXPECT_EQ(p.text(c.size), page.listText);
        if (!c.subSize.isEmpty()) {
            EXPECT_EQ(p.text(c.subSize), page.listText);
        }
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), page.keepsTheSize ? forOne : rolledPage(page.page).noChoice);
    }
}

} // namespace
