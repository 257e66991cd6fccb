#include "page_driver.h"
#include "texts.h"

#include <metal/pages/seamless.h>

#include <QGroupBox>

// The seamless pipe page abcPage35: 70 outer diameters, each with its own wall list, a size note
// under the lists by diameter, and the warning box for the header diameter.

using namespace expected;

namespace {

const QString Mode = "RadioGroup34";
const QString Diameter = "ComboBox44";
const QString Wall = "ComboBox45";
const QString Input = "Edit68";
const QString Result = "Edit69";
const QString Calc = "Button69";
const QString Clear = "Button70";
const QString FirstNoteLine = "Label233";
const QString SecondNoteLine = "Label234";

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

const QString ContractualUse[] = {"Применяют в договорно-правовых отношениях",
                                  "по экономическому и научно-техническому сотрудничеству"};
const QString BracketedSizes[] = {"Размеры труб, взятые в скобки, при проекти- ",
                                  "ровании нового оборудования не применять."};

struct SeamlessPage : testing::Test {
    PageDriver p{35};

    // Chooses the mode, the diameter and the wall, types the input and calculates.
    QString calculate(int mode, int diameter, int wall, const QString &input = "1") const
    {
        p.choose(Mode, mode);
        p.pick(Diameter, diameter);
        p.pick(Wall, wall);
        p.type(Input, input);
        p.click(Calc);
        return p.text(Result);
    }

    QStringList note() const { return {p.text(FirstNoteLine), p.text(SecondNoteLine)}; }
    bool noteShown() const { return p.find(FirstNoteLine)->isVisible() && p.find(SecondNoteLine)->isVisible(); }
};

TEST_F(SeamlessPage, StartsAsDesigned)
{
    auto *mode = p.find<platform::RadioGroup>(Mode);
    EXPECT_EQ(mode->title(), CalculateMisspelt);
    EXPECT_EQ(mode->itemIndex(), 0);
    EXPECT_EQ(mode->button(0)->text(), MassByLength);
    EXPECT_EQ(mode->button(1)->text(), LengthByMass);
    EXPECT_EQ(p.text("Label194"), "Наружний диаметр");
    EXPECT_EQ(p.text("Label195"), "мм.");
    EXPECT_EQ(p.text("Label196"), "Толщина стенки");
    EXPECT_EQ(p.text("Label197"), "мм.");
    EXPECT_EQ(p.text("Label198"), LengthCaption);
    EXPECT_EQ(p.text("Label199"), MetresUnit);
    EXPECT_EQ(p.text("Label200"), MassCaption);
    EXPECT_EQ(p.text("Label201"), KilogramsPluralUnit);
    EXPECT_EQ(p.text(Diameter), NotSelected);
    EXPECT_EQ(p.combo(Diameter)->items(), diameters);
    EXPECT_EQ(p.combo(Diameter)->itemIndex(), -1);
    EXPECT_EQ(p.text(Wall), NotSelected);
    EXPECT_EQ(p.combo(Wall)->items(), QStringList({NotSelected}));
    EXPECT_EQ(p.combo(Wall)->itemIndex(), -1);
    EXPECT_EQ(p.text(Input), "1");
    EXPECT_EQ(p.text(Result), "");
    EXPECT_EQ(p.find<QGroupBox>("GroupBox35")->title(), ResultBoxCaption);
    EXPECT_EQ(p.find<QPushButton>(Calc)->text(), ComputeButton);
    EXPECT_EQ(p.find<QPushButton>(Clear)->text(), ClearButton);
    EXPECT_EQ(p.page->statusText(), "Текущий расчет: Труба стальная бесшовная");
}

TEST_F(SeamlessPage, ShowsTheNoteCaptionAndHidesTheNoteUntilADiameterIsChosen)
{
    auto *caption = p.find<QLabel>("Label232");
    EXPECT_EQ(caption->text(), "Примечание:");
    EXPECT_TRUE(caption->isVisible());
    EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_FALSE(p.find(FirstNoteLine)->isVisible());
    EXPECT_FALSE(p.find(SecondNoteLine)->isVisible());
    EXPECT_EQ(note(), QStringList(std::begin(BracketedSizes), std::end(BracketedSizes)));
}

TEST_F(SeamlessPage, StandsInItsPlaces)
{
    const struct {
        QString name;
        QPoint at;
    } places[] = {
        {"Label194", {32, 112}},     {Diameter, {32, 128}},    {"Label195", {136, 136}}, {"Label196", {216, 112}},
        {Wall, {216, 128}},          {"Label197", {312, 136}}, {"Label232", {32, 168}},  {FirstNoteLine, {104, 168}},
        {SecondNoteLine, {32, 184}}, {"Label198", {96, 224}},  {Input, {144, 216}},      {"Label199", {216, 224}},
        {"Label200", {48, 40}},      {Result, {88, 32}},       {"Label201", {216, 40}},
    };
    for (const auto &place : places)
        EXPECT_EQ(p.find(place.name)->pos(), place.at) << place.name.toStdString();
    EXPECT_EQ(p.find(Mode)->geometry(), QRect(24, 16, 321, 89));
    EXPECT_EQ(p.find("GroupBox35")->geometry(), QRect(24, 248, 321, 73));
    EXPECT_EQ(p.find(Result)->parentWidget(), p.find("GroupBox35"));
    EXPECT_EQ(p.find(Calc)->geometry(), QRect(184, 336, 75, 25));
    EXPECT_EQ(p.find(Clear)->geometry(), QRect(272, 336, 75, 25));
}

TEST_F(SeamlessPage, EveryDiameterOffersItsWalls)
{
    for (int diameter = 1; diameter <= 70; ++diameter) {
        p.pick(Diameter, diameter);
        EXPECT_EQ(p.combo(Wall)->count(), 1 + wallCounts[diameter - 1]) << diameters[diameter].toStdString();
        EXPECT_EQ(p.combo(Wall)->itemText(0), NoSelection);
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
    for (const auto &list : lists) {
        p.pick(Diameter, list.diameter);
        EXPECT_EQ(p.combo(Wall)->items(), list.walls) << diameters[list.diameter].toStdString();
    }
}

// A diameter and wall with the factors they select, in both modes, for the input 1.
struct FactorRow {
    int diameter;
    int wall;
    QString wallText;
    QString mass;
    QString reverse;
};

const FactorRow factorRows[] = {
    // 20* to 82.5*
    {1, 1, "2.5", "1,08", "0,92593"},
    {1, 3, "2.8", "1,19", "0,84034"},
    {4, 10, "5.5", "2,65", "0,37736"}, // 2.644945875 rounds to 2.645, then to 2.65
    {4, 12, "(6.5)", "2,97", "0,3367"},
    {12, 1, "2.5", "2,19", "0,45662"},
    {12, 15, "8.0", "5,92", "0,16892"},
    {25, 10, "7.0", "9,75", "0,102564"},
    {25, 20, "14.0", "17,09", "0,058513"},
    {26, 7, "5.5", "8,48", "0,11792"},
    {26, 22, "16.0", "20,52", "0,04873"},
    {27, 1, "3.0", "4,96", "0,2016129"},
    {27, 20, "14.0", "19,33", "0,05173"},
    {28, 3, "3.5", "6", "0,166666"},
    {29, 1, "3.0", "5,4", "0,18518"},
    {30, 23, "19.0", "29,75", "0,03361"},
    // 83 to 203
    {31, 1, "3.5", "6,86", "0,14577"},
    {32, 2, "4.0", "8,39", "0,11919"}, // 8.38491 rounds to 8.385, then to 8.39
    {32, 16, "12.0", "22,7", "0,04405"},
    {38, 19, "16.0", "41,63", "0,02402"},
    {41, 13, "11.0", "35", "0,02857"},
    {45, 15, "14.0", "52,19", "0,01916"},
    {46, 24, "25.0", "88,16", "0,01134"},
    {47, 35, "45.0", "147,59", "0,00678"},
    {50, 35, "50.0", "188,66", "0,0053"},
    // 219 to (550)
    {51, 1, "6.0", "31,52", "0,03173"},
    {55, 1, "7.5", "58,54", "0,01708"},
    {56, 18, "24.0", "178,16", "0,00561"}, // 178.154676 rounds to 178.155, then to 178.16
    {57, 29, "45.0", "338,59", "0,00295"},
    {58, 2, "9.0", "77,02", "0,01298"},
    {68, 12, "20.0", "240,68", "0,00415"},
    {68, 29, "56.0", "624,19", "0,0016"},
    {69, 8, "15.0", "190,51", "0,00525"},
    {69, 9, "25.0", "311,35", "0,00321"},
    {70, 5, "12.0", "159,22", "0,00628"}, // 159.214644 rounds to 159.215, then to 159.22
    {70, 28, "75.0", "878,57", "0,00114"},
    // The rows of 457*, (465), 480 and 500 that the table holds.
    {64, 1, "9.0", "99,43", "0,01006"},
    {64, 13, "20.0", "215,54", "0,00464"},
    {64, 35, "75.0", "706,51", "0,00142"},
    {65, 3, "10.0", "112,72", "0,00887"},
    {65, 35, "75.0", "721,35", "0,00139"},
    {66, 22, "35.0", "384,1", "0,002604"},
    {67, 27, "45.0", "504,95", "0,00198"},
    // Misprints, held at the rule's mass and its reverse.
    {2, 3, "2.8", "1,28", "0,78125"},      // printed 1,22 and 0,81967
    {5, 15, "8.0", "3,73", "0,2681"},      // printed 3,83 and 0,2611
    {43, 23, "22.0", "70,53", "0,01418"},  // printed 71,53 and 0,01398
    {68, 28, "50.0", "564,71", "0,00177"}, // printed 677,66 and 0,00148
};

TEST_F(SeamlessPage, FactorRowsInBothModes)
{
    for (const FactorRow &row : factorRows) {
        SCOPED_TRACE(QString("%1 × %2").arg(diameters[row.diameter], row.wallText).toStdString());
        EXPECT_EQ(calculate(0, row.diameter, row.wall), row.mass);
        EXPECT_EQ(p.text(Wall), row.wallText);
        EXPECT_EQ(calculate(1, row.diameter, row.wall), row.reverse);
        p.choose(Mode, 0);
    }
    EXPECT_EQ(p.host.warnings, 0);
}

// The walls of 457*, (465), 480 and 500 that the table has no masses for give the no-choice text
// (mended: they took the factors of other walls, and the last walls none), without reading the input.
TEST_F(SeamlessPage, WallsWithoutFactorsGiveTheNoChoiceText)
{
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
        p.pick(Diameter, diameter.diameter);
        EXPECT_EQ(p.combo(Wall)->itemText(diameter.walls.first()), diameter.first);
        EXPECT_EQ(p.combo(Wall)->itemText(diameter.walls.last()), diameter.last);
        for (int wall : diameter.walls) {
            for (int mode : {0, 1})
                EXPECT_EQ(calculate(mode, diameter.diameter, wall, "abc"), NoSelection) << wall << " mode " << mode;
            p.choose(Mode, 0);
        }
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    EXPECT_EQ(p.host.warnings, 0);
}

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
        const bool contractual = item.endsWith('*') || item == "168";
        p.pick(Diameter, position);
        const QString *expected = contractual ? ContractualUse : BracketedSizes;
        EXPECT_EQ(note(), QStringList({expected[0], expected[1]})) << item.toStdString();
        EXPECT_TRUE(noteShown());
    }
    // A typed diameter selects none.
    p.pick(Diameter, 1);
    p.type(Diameter, "20*");
    EXPECT_EQ(note(), QStringList(std::begin(BracketedSizes), std::end(BracketedSizes)));
}

TEST_F(SeamlessPage, NoteStaysShownThroughClearAndModeChange)
{
    p.pick(Diameter, 46);
    p.click(Clear);
    p.choose(Mode, 1);
    p.pick(Wall, 0);
    EXPECT_TRUE(noteShown());
    EXPECT_EQ(note(), QStringList(std::begin(ContractualUse), std::end(ContractualUse)));
}

TEST_F(SeamlessPage, DiameterChangeEmptiesTheResultKeepsTheInputAndOffersTheWalls)
{
    EXPECT_EQ(calculate(0, 1, 1, "2"), "2,16");
    p.pick(Diameter, 2);
    EXPECT_EQ(p.text(Result), "");
    EXPECT_EQ(p.text(Input), "2");
    // The wall list shows the first item of the walls before, over no selection.
    EXPECT_EQ(p.text(Wall), NoSelection);
    EXPECT_EQ(p.combo(Wall)->itemIndex(), -1);
    EXPECT_EQ(p.combo(Wall)->itemText(7), "4.0");
    // The header diameter leaves the walls' header only.
    p.pick(Diameter, 0);
    EXPECT_EQ(p.combo(Wall)->items(), QStringList({NoSelection}));
    EXPECT_EQ(p.combo(Wall)->itemIndex(), -1);
}

TEST_F(SeamlessPage, FirstDiameterChangeShowsTheDesignWallText)
{
    p.pick(Diameter, 30);
    EXPECT_EQ(p.text(Wall), NotSelected);
    EXPECT_EQ(p.combo(Wall)->count(), 24);
}

TEST_F(SeamlessPage, TypedDiameterSelectsTheFirstWallItemAndKeepsTheWalls)
{
    calculate(0, 3, 2);
    p.type(Diameter, "22");
    EXPECT_EQ(p.text(Result), "");
    EXPECT_EQ(p.combo(Wall)->itemIndex(), 0);
    EXPECT_EQ(p.text(Wall), NoSelection);
    EXPECT_EQ(p.combo(Wall)->count(), 8);
}

TEST_F(SeamlessPage, WallChangeStartsTheInputAfresh)
{
    calculate(0, 1, 1, "3");
    p.pick(Wall, 2);
    EXPECT_EQ(p.text(Input), "1");
    EXPECT_EQ(p.text(Result), "");
    p.type(Input, "4");
    p.click(Calc);
    p.type(Wall, "2.8");
    EXPECT_EQ(p.text(Input), "1");
    EXPECT_EQ(p.text(Result), "");
}

TEST_F(SeamlessPage, ClearSelectsBothHeadersAndKeepsTheWalls)
{
    calculate(0, 20, 4, "3");
    QStringList order;
    for (const QString &name : {Diameter, Wall, Input, Result}) {
        auto *list = p.page->findChild<platform::ComboBox *>(name);
        QLineEdit *field = list ? list->lineEdit() : p.find<QLineEdit>(name);
        QObject::connect(field, &QLineEdit::textChanged, [&order, name] { order << name; });
    }
    p.click(Clear);
    order.removeDuplicates();
    EXPECT_EQ(order, QStringList({Diameter, Wall, Input, Result}));
    EXPECT_EQ(p.combo(Diameter)->itemIndex(), 0);
    EXPECT_EQ(p.text(Diameter), NotSelected);
    EXPECT_EQ(p.combo(Wall)->itemIndex(), 0);
    EXPECT_EQ(p.text(Wall), NoSelection);
    EXPECT_EQ(p.combo(Wall)->count(), 17);
    EXPECT_EQ(p.text(Input), "1");
    EXPECT_EQ(p.text(Result), "");
}

TEST_F(SeamlessPage, ModeChangeClearsThenSwapsTheCaptions)
{
    calculate(0, 10, 3, "5");
    QString captionWhenCleared;
    QObject::connect(p.find<QLineEdit>(Result), &QLineEdit::textChanged,
                     [&] { captionWhenCleared = p.text("Label198"); });
    p.choose(Mode, 1);
    EXPECT_EQ(captionWhenCleared, LengthCaption);
    EXPECT_EQ(p.text("Label198"), MassCaption);
    EXPECT_EQ(p.text("Label199"), KilogramsUnit);
    EXPECT_EQ(p.text("Label200"), LengthCaption);
    EXPECT_EQ(p.text("Label201"), MetresUnit);
    EXPECT_EQ(p.text(Diameter), NotSelected);
    EXPECT_EQ(p.text(Wall), NoSelection);
    EXPECT_EQ(p.combo(Wall)->count(), 16);
    EXPECT_EQ(p.text(Input), "1");
    EXPECT_EQ(p.text(Result), "");
    p.choose(Mode, 0);
    EXPECT_EQ(p.text("Label198"), LengthCaption);
    EXPECT_EQ(p.text("Label199"), MetresUnit);
    EXPECT_EQ(p.text("Label200"), MassCaption);
    EXPECT_EQ(p.text("Label201"), KilogramsUnit);
}

TEST_F(SeamlessPage, HeaderDiameterShowsTheWarningBoxWithoutReadingTheInput)
{
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        p.choose(Mode, mode);
        p.pick(Diameter, 5);
        p.pick(Diameter, 0);
        p.type(Input, "abc");
        EXPECT_EQ(p.combo(Wall)->itemIndex(), -1);
        p.click(Calc);
        EXPECT_EQ(p.text(Result), NoSelection);
        EXPECT_EQ(p.combo(Wall)->itemIndex(), 0);
        EXPECT_EQ(p.text(Wall), NoSelection);
        EXPECT_EQ(p.host.warnings, mode + 1);
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SeamlessPage, CalculationAfterTheClearShowsTheWarningBox)
{
    calculate(0, 1, 1);
    p.click(Clear);
    p.click(Calc);
    EXPECT_EQ(p.text(Result), NoSelection);
    EXPECT_EQ(p.host.warnings, 1);
}

TEST_F(SeamlessPage, WallHeaderGivesTheNoChoiceTextWithoutTheBox)
{
    for (int mode : {0, 1})
        EXPECT_EQ(calculate(mode, 1, 0, "abc"), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// Where no diameter or no wall is selected the result is the no-choice text, without the box
// (mended: nothing was written).
TEST_F(SeamlessPage, NoSelectedDiameterOrWallGivesTheNoChoiceText)
{
    p.click(Calc);
    EXPECT_EQ(p.text(Result), NoSelection);
    p.type(Input, "abc");
    p.pick(Diameter, 12);
    p.click(Calc);
    EXPECT_EQ(p.text(Result), NoSelection);
    p.pick(Wall, 2);
    p.type(Wall, "9.9");
    p.click(Calc);
    EXPECT_EQ(p.text(Result), NoSelection);
    p.type(Diameter, "38");
    p.click(Calc);
    EXPECT_EQ(p.text(Result), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(SeamlessPage, InputThatIsNoNumberOrOverflowsShowsTheErrorBoxAndKeepsTheResult)
{
    const struct {
        int mode;
        QString input, message;
    } cases[] = {
        {0, "abc", "'abc' is not a valid floating point value."},
        {1, "", "'' is not a valid floating point value."},
        {0, "2.5", "'2.5' is not a valid floating point value."},
        {0, "1e4932", "Floating point overflow."},
    };
    for (const auto &bad : cases) {
        SCOPED_TRACE(bad.input.toStdString());
        testsupport::boxes().shown.clear();
        const QString before = calculate(bad.mode, 70, 28);
        p.type(Input, bad.input);
        p.click(Calc);
        EXPECT_EQ(p.text(Result), before);
        ASSERT_EQ(testsupport::boxes().shown.size(), 1);
        EXPECT_EQ(testsupport::boxes().shown[0].kind, testsupport::ShownBox::Error);
        EXPECT_EQ(testsupport::boxes().shown[0].text, bad.message);
    }
}

TEST(SeamlessPipes, SizeNoteByDiameterPosition)
{
    using metal::seamless::sizeNote;
    const struct {
        int position;
        const QString *note;
    } cases[] = {{-1, BracketedSizes}, {0, BracketedSizes},  {1, ContractualUse},  {4, BracketedSizes},
                 {45, ContractualUse}, {46, ContractualUse}, {47, ContractualUse}, {65, BracketedSizes},
                 {68, ContractualUse}, {69, BracketedSizes}, {70, BracketedSizes}};
    for (const auto &position : cases) {
        SCOPED_TRACE(position.position);
        EXPECT_EQ(sizeNote(position.position).first, position.note[0]);
        EXPECT_EQ(sizeNote(position.position).second, position.note[1]);
    }
}

TEST(SeamlessPipes, ResultOfAChoiceWithoutTheWidgets)
{
    const metal::PageDescription page = metal::seamlessPipePage(metal::stalmera3().units);
    using metal::seamless::result;
    EXPECT_EQ(result(page, {.mode = 0, .size = 64, .subSize = 13}, "2"), "431,08");
    EXPECT_EQ(result(page, {.mode = 1, .size = 64, .subSize = 13}, "1000"), "4,64");
    EXPECT_EQ(result(page, {.mode = 0, .size = 64, .subSize = 12}, "2"), NoSelection);
    EXPECT_EQ(result(page, {.mode = 0, .size = 64, .subSize = 36}, "2"), NoSelection);
    EXPECT_EQ(result(page, {.mode = 0, .size = 64, .subSize = -1}, "2"), NoSelection);
    EXPECT_EQ(result(page, {.mode = 0, .size = -1, .subSize = 1}, "2"), NoSelection);
    EXPECT_THROW(result(page, {.mode = 0, .size = 64, .subSize = 13}, "x"), std::exception);
}

} // namespace
