/*
 * Checks the seamless pipe page 35. The SeamlessPage fixture gives each test its own PageDriver,
 * so no test sees another's selections. The diameters list mirrors the size list item by item,
 * with position 0 as the header, and wallCounts[d - 1] holds the wall count of diameters[d].
 * Picking a diameter refills the wall list, so the tests pick the diameter before the wall. The
 * fixture's calculate returns the result text, and note and noteShown read the two note lines
 * together. Where the page must stay quiet, p.host.warnings is expected to stay 0 and
 * testsupport::boxes().shown to stay empty.
 */
#include "page_checks.h"

#include <QGroupBox>

// The seamless pipe page abcPage35: 70 outer diameters, each with its own wall list, a size note
// under the lists by diameter, and the warning box for the header diameter.

using namespace expected;

namespace {

// The size note spans these two labels, first line then second, and note() returns them in that
// order, so each expected pair below lists the first line first.
const QString FirstNoteLine = "Label233";
const QString SecondNoteLine = "Label234";

// A combo position indexes this list directly, because the header sits at 0: diameters[1] is
// "20*", diameters[64] is "457*" and diameters[70] is "(550)", 71 items in all.
const QStringList diameters = {
    "Не выбрано", "20*",  "21.3*", "22*",   "25",    "26.9*", "28",    "30*",  "31.8*", "32",   "33.7*", "35*",
    "38",         "40*",  "42",    "42.4*", "44.5*", "45",    "48.3*", "50",   "51*",   "54",   "57",    "60*",
    "60.3*",      "63.5", "68",    "70",    "73",    "76",    "82.5*", "83",   "89",    "95",   "102",   "104*",
    "108",        "114",  "121",   "127",   "133",   "140",   "146",   "152",  "159",   "165*", "168",   "178*",
    "180",        "194",  "203",   "219",   "245",   "273",   "299",   "324*", "325",   "351",  "356*",  "377",
    "402",        "406*", "426",   "450",   "457*",  "(465)", "480",   "500",  "508*",  "530",  "(550)"};

// The walls each diameter offers, diameter by diameter.
const int wallCounts[] = {7,  7,  7,  15, 15, 15, 15, 15, 15, 15, 15, 15, 15, 19, 19, 19, 19, 19,
                          19, 16, 17, 19, 20, 20, 20, 22, 22, 25, 25, 23, 23, 26, 26, 26, 25, 28,
                          28, 28, 29, 30, 32, 32, 32, 32, 31, 35, 35, 35, 35, 35, 35, 34, 34, 38,
                          38, 38, 37, 36, 35, 35, 35, 35, 35, 35, 35, 35, 35, 34, 28, 28};

// c names the page's controls (mode, size, subSize, input, result, calc, clear) that the helpers
// drive.
struct SeamlessPage : testing::Test {
    PageDriver p{35};
    const PageControls &c = controlsOf(35);

    // Chooses the mode, the diameter and the wall, types the input and calculates.
    QString calculate(int mode, int diameter, int wall, const QString &input = "1") const
    {
        // resultFor takes the input before the wall, so its argument order differs from this
        // method's. With the default input 1 the result is the bare factor, as in factorRows, and
        // a wall of 0 picks the wall list's header.
        return resultFor(p, c, mode, diameter, input, wall);
    }

    // The pair comes back in line order, the shape in which the expected note texts are compared.
    QStringList note() const { return {p.text(FirstNoteLine), p.text(SecondNoteLine)}; }
    // Both lines must be visible; one hidden line makes this false.
    bool noteShown() const { return p.find(FirstNoteLine)->isVisible() && p.find(SecondNoteLine)->isVisible(); }
};

// At the start neither list has a selection (index -1), though both show header text. The wall
// list holds only its header, the input reads 1 and the result is empty.
TEST_F(SeamlessPage, StartsAsDesigned)
{
    auto *mode = p.find<platform::RadioGroup>(c.mode);
    EXPECT_EQ(mode->title(), CalculateMisspelt);
    EXPECT_EQ(mode->itemIndex(), 0);
    EXPECT_EQ(mode->button(0)->text(), MassByLength);
    EXPECT_EQ(mode->button(1)->text(), LengthByMass);
    EXPECT_EQ(p.text("Label194"), OuterDiameterCaption);
    EXPECT_EQ(p.text("Label195"), Millimetres);
    EXPECT_EQ(p.text("Label196"), WallCaption);
    EXPECT_EQ(p.text("Label197"), Millimetres);
    EXPECT_EQ(p.text("Label198"), LengthCaption);
    EXPECT_EQ(p.text("Label199"), MetresUnit);
    EXPECT_EQ(p.text("Label200"), MassCaption);
    EXPECT_EQ(p.text("Label201"), KilogramsPluralUnit);
    EXPECT_EQ(p.text(c.size), NotSelected);
    EXPECT_EQ(p.combo(c.size)->items(), diameters);
    EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
    EXPECT_EQ(p.text(c.subSize), NotSelected);
    EXPECT_EQ(p.combo(c.subSize)->items(), QStringList({NotSelected}));
    EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox35")->title(), ResultBoxCaption);
    EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), ComputeButton);
    EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
    EXPECT_EQ(p.page->statusText(), "Текущий расчет: Труба стальная бесшовная");
}

// The caption is red and visible from the start while both lines stay hidden, yet the lines
// already hold the bracketed-sizes text that unstarred diameters show later.
TEST_F(SeamlessPage, ShowsTheNoteCaptionAndHidesTheNoteUntilADiameterIsChosen)
{
    auto *caption = p.find<QLabel>("Label232");
    EXPECT_EQ(caption->text(), NoteCaption);
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(textColour(caption), QColor(Qt::red));
    EXPECT_FALSE(p.find(FirstNoteLine)->isVisible());
    EXPECT_FALSE(p.find(SecondNoteLine)->isVisible());
    EXPECT_EQ(note(), QStringList(std::begin(BracketedSizes), std::end(BracketedSizes)));
}

// Checks top-left corners against the layout, for example Label195 at y 133 beside the size list
// at y 128.
TEST_F(SeamlessPage, StandsInItsPlaces)
{
    const struct {
        QString name;
        QPoint at;
    } places[] = {
        // The captions beside a field stand on the field's text line, 3 px above their designed places.
        {"Label194", {32, 112}},     {c.size, {32, 128}},      {"Label195", {136, 133}}, {"Label196", {216, 112}},
        {c.subSize, {216, 128}},     {"Label197", {312, 133}}, {"Label232", {32, 168}},  {FirstNoteLine, {104, 168}},
        {SecondNoteLine, {32, 184}}, {"Label198", {96, 221}},  {c.input, {144, 216}},    {"Label199", {216, 221}},
        {"Label200", {48, 37}},      {c.result, {88, 32}},     {"Label201", {216, 37}},
    };
    // The streamed name tells which control failed, since one loop checks them all.
    for (const auto &place : places)
        EXPECT_EQ(p.find(place.name)->pos(), place.at) << place.name.toStdString();
    EXPECT_EQ(p.find(c.mode)->geometry(), QRect(24, 16, 321, 89));
    EXPECT_EQ(p.find("GroupBox35")->geometry(), QRect(24, 248, 321, 73));
    // The small coordinates of the result, Label200 and Label201 are relative to this group box,
    // and this check confirms it is the result's parent.
    EXPECT_EQ(p.find(c.result)->parentWidget(), p.find("GroupBox35"));
    EXPECT_EQ(p.find(c.calc)->geometry(), QRect(184, 336, 75, 25));
    EXPECT_EQ(p.find(c.clear)->geometry(), QRect(272, 336, 75, 25));
}

TEST_F(SeamlessPage, EveryDiameterOffersItsWalls)
{
    // All picks land on the same page, so each count also shows the wall list is refilled rather
    // than appended to. For 20* the count is 1 + 7 = 8.
    for (int diameter = 1; diameter <= 70; ++diameter) {
        p.pick(c.size, diameter);
        // wallCounts starts at diameter 1, hence diameter - 1; diameters[diameter] names the
        // failing item in the message.
        EXPECT_EQ(p.combo(c.subSize)->count(), 1 + wallCounts[diameter - 1]) << diameters[diameter].toStdString();
        EXPECT_EQ(p.combo(c.subSize)->itemText(0), NoSelection);
    }
    const struct {
        int diameter;
        QStringList walls;
    } lists[] = {
        {1, {NoSelection, "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0"}},
        {4,
         {NoSelection, "2.5", "2.6*", "2.8", "3.0", "3.2*", "3.5", "4.0", "4.5", "5.0", "5.5", "6.0", "(6.5)", "7.0",
          "(7.5)", "8.0"}},
        {58,
         {NoSelection, "8.0",  "9.0",  "9.5",  "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "16.0", "17.0", "18.0",
          "19.0",      "20.0", "22.0", "24.0", "25.0", "26.0", "28.0", "30.0", "32.0", "34.0", "35.0", "36.0", "38.0",
          "40.0",      "42.0", "45.0", "48.0", "50.0", "56.0", "60.0", "63.0", "65.0", "70.0", "75.0"}},
        {70, {NoSelection, "9.0",  "9.5",  "10.0", "11.0", "12.0", "13.0", "14.0", "15.0", "25.0",
              "26.0",      "28.0", "30.0", "32.0", "34.0", "35.0", "36.0", "38.0", "40.0", "42.0",
              "45.0",      "48.0", "50.0", "56.0", "60.0", "63.0", "65.0", "70.0", "75.0"}},
    };
    // Spot checks of whole lists, header first, for four diameters.
    for (const auto &list : lists) {
        p.pick(c.size, list.diameter);
        EXPECT_EQ(p.combo(c.subSize)->items(), list.walls) << diameters[list.diameter].toStdString();
    }
}

// A diameter and wall with the factors they select, in both modes, for the input 1.
const FactorRow factorRows[] = {
    // 20* to 82.5*
    {35, 1, "20*", 1, "2.5", "1,08", "0,92593"},
    {35, 1, "20*", 3, "2.8", "1,19", "0,84034"},
    {35, 4, "25", 10, "5.5", "2,65", "0,37736"}, // 2.644945875 rounds to 2.645, then to 2.65
    {35, 4, "25", 12, "(6.5)", "2,97", "0,3367"},
    {35, 12, "38", 1, "2.5", "2,19", "0,45662"},
    {35, 12, "38", 15, "8.0", "5,92", "0,16892"},
    {35, 25, "63.5", 10, "7.0", "9,75", "0,102564"},
    {35, 25, "63.5", 20, "14.0", "17,09", "0,058513"},
    {35, 26, "68", 7, "5.5", "8,48", "0,11792"},
    {35, 26, "68", 22, "16.0", "20,52", "0,04873"},
    {35, 27, "70", 1, "3.0", "4,96", "0,2016129"},
    {35, 27, "70", 20, "14.0", "19,33", "0,05173"},
    {35, 28, "73", 3, "3.5", "6", "0,166666"},
    {35, 29, "76", 1, "3.0", "5,4", "0,18518"},
    {35, 30, "82.5*", 23, "19.0", "29,75", "0,03361"},
    // 83 to 203
    {35, 31, "83", 1, "3.5", "6,86", "0,14577"},
    {35, 32, "89", 2, "4.0", "8,39", "0,11919"}, // 8.38491 rounds to 8.385, then to 8.39
    {35, 32, "89", 16, "12.0", "22,7", "0,04405"},
    {35, 38, "121", 19, "16.0", "41,63", "0,02402"},
    {35, 41, "140", 13, "11.0", "35", "0,02857"},
    {35, 45, "165*", 15, "14.0", "52,19", "0,01916"},
    {35, 46, "168", 24, "25.0", "88,16", "0,01134"},
    {35, 47, "178*", 35, "45.0", "147,59", "0,00678"},
    {35, 50, "203", 35, "50.0", "188,66", "0,0053"},
    // 219 to (550)
    {35, 51, "219", 1, "6.0", "31,52", "0,03173"},
    {35, 55, "324*", 1, "7.5", "58,54", "0,01708"},
    {35, 56, "325", 18, "24.0", "178,16", "0,00561"}, // 178.154676 rounds to 178.155, then to 178.16
    {35, 57, "351", 29, "45.0", "338,59", "0,00295"},
    {35, 58, "356*", 2, "9.0", "77,02", "0,01298"},
    {35, 68, "508*", 12, "20.0", "240,68", "0,00415"},
    {35, 68, "508*", 29, "56.0", "624,19", "0,0016"},
    {35, 69, "530", 8, "15.0", "190,51", "0,00525"},
    {35, 69, "530", 9, "25.0", "311,35", "0,00321"},
    {35, 70, "(550)", 5, "12.0", "159,22", "0,00628"}, // 159.214644 rounds to 159.215, then to 159.22
    {35, 70, "(550)", 28, "75.0", "878,57", "0,00114"},
    // The rows of 457*, (465), 480 and 500 that the table holds.
    {35, 64, "457*", 1, "9.0", "99,43", "0,01006"},
    {35, 64, "457*", 13, "20.0", "215,54", "0,00464"},
    {35, 64, "457*", 35, "75.0", "706,51", "0,00142"},
    {35, 65, "(465)", 3, "10.0", "112,72", "0,00887"},
    {35, 65, "(465)", 35, "75.0", "721,35", "0,00139"},
    {35, 66, "480", 22, "35.0", "384,1", "0,002604"},
    {35, 67, "500", 27, "45.0", "504,95", "0,00198"},
    // Misprints, held at the rule's mass and its reverse.
    {35, 2, "21.3*", 3, "2.8", "1,28", "0,78125"},     // printed 1,22 and 0,81967
    {35, 5, "26.9*", 15, "8.0", "3,73", "0,2681"},     // printed 3,83 and 0,2611
    {35, 43, "152", 23, "22.0", "70,53", "0,01418"},   // printed 71,53 and 0,01398
    {35, 68, "508*", 28, "50.0", "564,71", "0,00177"}, // printed 677,66 and 0,00148
};

// Each row carries page 35, the diameter and wall positions with the items expected there, and the
// mode 0 and mode 1 results for input 1. The second is close to the reciprocal of the first: 1 /
// 1,08 ≈ 0,92593.
TEST_F(SeamlessPage, FactorRowsInBothModes)
{
    for (const FactorRow &row : factorRows)
        expectFactorRow(row);
}

// The walls of 457*, (465), 480 and 500 that the table has no masses for give the no-choice text
// (mended: they took the factors of other walls, and the last walls none), without reading the input.
TEST_F(SeamlessPage, WallsWithoutFactorsGiveTheNoChoiceText)
{
    // walls lists wall positions; first and last are the items expected at the first and last of
    // them, confirming the positions still point at the intended walls.
    const struct {
        int diameter;
        QList<int> walls;
        QString first, last;
    } cases[] = {
        {64, {12}, "19.0", "19.0"},
        {65, {9, 10, 11, 12}, "16.0", "19.0"},
        {66, {9, 10, 11, 12, 13, 14, 15}, "16.0", "24.0"},
        {67, {9, 10, 11, 12, 13, 14, 15}, "16.0", "24.0"},
    };
    for (const auto &diameter : cases) {
        SCOPED_TRACE(diameters[diameter.diameter].toStdString());
        p.pick(c.size, diameter.diameter);
        EXPECT_EQ(p.combo(c.subSize)->itemText(diameter.walls.first()), diameter.first);
        EXPECT_EQ(p.combo(c.subSize)->itemText(diameter.walls.last()), diameter.last);
        // Each wall is tried in both modes with input "abc". A no-choice result instead of an
        // error box shows the input was never parsed.
        for (int wall : diameter.walls) {
            for (int mode : {0, 1})
                EXPECT_EQ(calculate(mode, diameter.diameter, wall, "abc"), NoSelection) << wall << " mode " << mode;
            p.choose(c.mode, 0);
        }
    }
    // Neither a warning nor any other box appears across all these calculations.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    EXPECT_EQ(p.host.warnings, 0);
}

// Results scale with the input: 2,5 × 1,08 = 2,7 and 2 × 31,52 = 63,04. Negative and zero inputs
// are multiplied as well, and mode 1 with 1e6 gives 0,92593 × 1 000 000 = 925930.
TEST_F(SeamlessPage, ProductsOfOtherInputs)
{
    EXPECT_EQ(calculate(0, 1, 1, "2,5"), "2,7");
    EXPECT_EQ(calculate(0, 51, 1, "2"), "63,04");
    EXPECT_EQ(calculate(0, 51, 1, "-1"), "-31,52");
    EXPECT_EQ(calculate(0, 51, 1, "0"), "0");
    EXPECT_EQ(calculate(1, 1, 1, "1e6"), "925930");
}

TEST_F(SeamlessPage, NoteFollowsTheDiameter)
{
    for (int position = 0; position <= 70; ++position) {
        const QString &item = diameters[position];
        // Starred diameters and the unstarred 168 take the contractual note; every other position,
        // the header included, takes the bracketed-sizes note.
        const bool contractual = item.endsWith('*') || item == "168";
        p.pick(c.size, position);
        // Both note texts are two-element arrays, read here through a pointer to the first
        // element.
        const QString *expected = contractual ? ContractualUse : BracketedSizes;
        EXPECT_EQ(note(), QStringList({expected[0], expected[1]})) << item.toStdString();
        // Every pick, position 0 included, leaves both lines visible.
        EXPECT_TRUE(noteShown());
    }
    // A typed diameter selects none.
    p.pick(c.size, 1);
    // Typing the text of position 1 selects no item, so the note falls back to the bracketed-sizes
    // text instead of the contractual text of 20*.
    p.type(c.size, "20*");
    EXPECT_EQ(note(), QStringList(std::begin(BracketedSizes), std::end(BracketedSizes)));
}

TEST_F(SeamlessPage, NoteStaysShownThroughClearAndModeChange)
{
    // Position 46 is 168. The note keeps that diameter's text through the clear, the mode change
    // and the wall-header pick, although the clear resets the diameter list.
    p.pick(c.size, 46);
    p.click(c.clear);
    p.choose(c.mode, 1);
    p.pick(c.subSize, 0);
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(note(), QStringList(std::begin(ContractualUse), std::end(ContractualUse)));
}

TEST_F(SeamlessPage, DiameterChangeEmptiesTheResultKeepsTheInputAndOffersTheWalls)
{
    // 20* with wall 2.5 and input 2 gives 2 × 1,08 = 2,16 before 21.3* is picked.
    EXPECT_EQ(calculate(0, 1, 1, "2"), "2,16");
    p.pick(c.size, 2);
    EXPECT_EQ(p.text(c.result), "");
    EXPECT_EQ(p.text(c.input), "2");
    // The wall list shows the first item of the walls before, over no selection.
    EXPECT_EQ(p.text(c.subSize), NoSelection);
    EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
    // Item 7 of the list for 21.3* is its last wall, 4.0 (7 walls after the header), so the list
    // was refilled for the new diameter.
    EXPECT_EQ(p.combo(c.subSize)->itemText(7), "4.0");
    // The header diameter leaves the walls' header only.
    p.pick(c.size, 0);
    // The list is cut back to the header alone, not left with the walls of 21.3*.
    EXPECT_EQ(p.combo(c.subSize)->items(), QStringList({NoSelection}));
    EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
}

TEST_F(SeamlessPage, FirstDiameterChangeShowsTheDesignWallText)
{
    // Position 30 is 82.5*, with 23 walls plus the header making 24 items, yet on this first
    // change the list still shows the header text it was designed with.
    p.pick(c.size, 30);
    EXPECT_EQ(p.text(c.subSize), NotSelected);
    EXPECT_EQ(p.combo(c.subSize)->count(), 24);
}

TEST_F(SeamlessPage, TypedDiameterSelectsTheFirstWallItemAndKeepsTheWalls)
{
    // calculate picks 22* at position 3. Typing "22" instead then empties the result, selects the
    // wall header and keeps the 8 items of the 22* list.
    calculate(0, 3, 2);
    p.type(c.size, "22");
    EXPECT_EQ(p.text(c.result), "");
    EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
    EXPECT_EQ(p.text(c.subSize), NoSelection);
    EXPECT_EQ(p.combo(c.subSize)->count(), 8);
}

TEST_F(SeamlessPage, WallChangeStartsTheInputAfresh)
{
    // Input 3 is typed first, so putting the input back to its default can be seen.
    calculate(0, 1, 1, "3");
    expectListChangePutsTheInputBack(p, c, c.subSize, 2, "2.8");
}

TEST_F(SeamlessPage, ClearSelectsBothHeadersAndKeepsTheWalls)
{
    // Position 20 is 51*, with 16 walls. The clear writes size, wall, input and result in that
    // order, and the 17-item wall list survives with its header selected.
    calculate(0, 20, 4, "3");
    WrittenTexts written(p, {c.size, c.subSize, c.input, c.result});
    p.click(c.clear);
    EXPECT_EQ(written.order(), QStringList({c.size, c.subSize, c.input, c.result}));
    EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
    EXPECT_EQ(p.text(c.size), NotSelected);
    EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
    EXPECT_EQ(p.text(c.subSize), NoSelection);
    EXPECT_EQ(p.combo(c.subSize)->count(), 17);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
}

TEST_F(SeamlessPage, ModeChangeClearsThenSwapsTheCaptions)
{
    // Position 10 is 33.7*. CaptionAtWrite records what labels.input held when the result was
    // written; LengthCaption there shows the result is cleared before the captions swap.
    calculate(0, 10, 3, "5");
    const ModeLabels labels = {"Label198", "Label199", "Label200", "Label201"};
    CaptionAtWrite caption(p, c.result, labels.input);
    p.choose(c.mode, 1);
    EXPECT_EQ(caption.shown, LengthCaption);
    EXPECT_EQ(textsOf(p, labels), QStringList({MassCaption, KilogramsUnit, LengthCaption, MetresUnit}));
    EXPECT_EQ(p.text(c.size), NotSelected);
    EXPECT_EQ(p.text(c.subSize), NoSelection);
    // The 16 items of the 33.7* list survive the mode change.
    EXPECT_EQ(p.combo(c.subSize)->count(), 16);
    EXPECT_EQ(p.text(c.input), "1");
    EXPECT_EQ(p.text(c.result), "");
    p.choose(c.mode, 0);
    EXPECT_EQ(textsOf(p, labels), QStringList({LengthCaption, MetresUnit, MassCaption, KilogramsUnit}));
}

TEST_F(SeamlessPage, HeaderDiameterShowsTheWarningBoxWithoutReadingTheInput)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p.choose(c.mode, mode);
        // Picking 26.9* and then the header leaves the wall list with no selection. The
        // calculation then selects the wall header, writes the no-choice text and warns, all
        // before the bad input is read.
        p.pick(c.size, 5);
        p.pick(c.size, 0);
        p.type(c.input, "abc");
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), -1);
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), NoSelection);
        EXPECT_EQ(p.combo(c.subSize)->itemIndex(), 0);
        EXPECT_EQ(p.text(c.subSize), NoSelection);
        // Warnings add up over the loop: 1 after mode 0 and 2 after mode 1.
        EXPECT_EQ(p.host.warnings, mode + 1);
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SeamlessPage, CalculationAfterTheClearShowsTheWarningBox)
{
    calculate(0, 1, 1);
    // After the clear both lists sit on their headers, so the calculation takes the
    // header-diameter path and warns once.
    p.click(c.clear);
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NoSelection);
    EXPECT_EQ(p.host.warnings, 1);
}

TEST_F(SeamlessPage, WallHeaderGivesTheNoChoiceTextWithoutTheBox)
{
    // A chosen diameter with wall position 0 quietly gives the no-choice text in both modes, even
    // with input "abc".
    for (int mode : {0, 1})
        EXPECT_EQ(calculate(mode, 1, 0, "abc"), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// Where no diameter or no wall is selected the result is the no-choice text, without the box
// (mended: nothing was written).
TEST_F(SeamlessPage, NoSelectedDiameterOrWallGivesTheNoChoiceText)
{
    // Four states are tried in turn: nothing selected, a diameter without a wall, a typed wall,
    // and a typed diameter. Each gives the no-choice text without any warning.
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NoSelection);
    p.type(c.input, "abc");
    p.pick(c.size, 12);
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NoSelection);
    p.pick(c.subSize, 2);
    // The typed text replaces the wall picked just before.
    p.type(c.subSize, "9.9");
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NoSelection);
    p.type(c.size, "38");
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SeamlessPage, InputThatIsNoNumberOrOverflowsShowsTheErrorBoxAndKeepsTheResult)
{
    // Position 70 with wall 28 is (550) and 75.0, whose results 878,57 and 0,00114 match its
    // factor row. Only the mode 0 call passes the extra overflowing input 1e4932.
    expectBadInputsKeepTheResult(p, c, {.mode = 0, .size = 70, .subSize = 28}, "878,57", "1e4932");
    expectBadInputsKeepTheResult(p, c, {.mode = 1, .size = 70, .subSize = 28}, "0,00114");
}

} // namespace
