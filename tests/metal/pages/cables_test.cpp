/*
 * Tests the aluminium (41) and copper (57) power cable pages through PageDriver. A parameterised
 * table checks calculations in both modes. Further tests cover the start texts, the order of
 * clearing and caption swapping on a mode change, the clear button, the no-choice text and the
 * error boxes. Control names come from controlsOf, bound once to aluminium and copper.
 */
#include "page_checks.h"

#include <QGroupBox>

// The power cable pages abcPage41 and abcPage57: twins with a size list without header item, the
// length of a mass by division and five significant digits.

using namespace expected;

namespace {

// References bound at namespace scope, so controlsOf must return storage that outlives every test.
const PageControls &aluminium = controlsOf(41);
const PageControls &copper = controlsOf(57);

// Mode 0 is mass by length and mode 1 is length by mass, as the button texts below read. The cable
// is a list index and has no header item, so 0 is the first section.
struct CableCase {
    const char *name;
    const PageControls *page;
    int mode;
    int cable;
    QString input;
    QString result;
};

// Lets gtest print a case by its name instead of a byte dump of the struct.
void PrintTo(const CableCase &c, std::ostream *out) { *out << c.name; }

// Aluminium 2 x 2,5 weighs 0,075 kg per metre: by mass 1 / 0,075 = 13,333 to five digits, and 1e7
// m gives 7,5E5. Copper 3 x 185 + 95 weighs 5,73: 1000 m gives 5730 and 1 / 5,73 = 0,17452. A
// negative length gives a negative mass.
const CableCase calculations[] = {
    {"aluminium 2 x 2,5 by length", &aluminium, 0, 0, "1", "0,075"},
    {"aluminium 2 x 2,5 by mass", &aluminium, 1, 0, "1", "13,333"},
    {"aluminium 2 x 2,5, 1e7 m", &aluminium, 0, 0, "10000000", "7,5E5"},
    {"aluminium 4 x 185", &aluminium, 0, 21, "1", "3,105"},
    {"aluminium last", &aluminium, 0, 29, "3", "3,528"},
    {"aluminium negative length", &aluminium, 0, 0, "-2", "-0,15"},
    {"copper 3 x 185 + 95, 1000 m", &copper, 0, 31, "1000", "5730"},
    {"copper 3 x 185 + 95 by mass", &copper, 1, 31, "1", "0,17452"},
    {"copper 2 x 1,5 by mass", &copper, 1, 0, "1", "14,925"},
    {"copper 2 x 1,5, 2,5 m", &copper, 0, 0, "2,5", "0,1675"},
    {"copper 3 x 4 + 2,5 by mass", &copper, 1, 20, "10", "38,61"},
};

struct CablePages : testing::TestWithParam<CableCase> {};

TEST_P(CablePages, MultiplyOrDivideByTheMassOfAMetre)
{
    const CableCase &c = GetParam();
    PageDriver p(c.page->number);
    p.choose(c.page->mode, c.mode);
    EXPECT_EQ(calculate(p, *c.page, c.cable, c.input), c.result);
    // No row shows an error box, the negative length included.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, CablePages, testing::ValuesIn(calculations),
                         [](const testing::TestParamInfo<CableCase> &info) {
                             // The index keeps the names distinct even if two case names map to
                             // the same text.
                             return caseName(info.param.name) + "_" + std::to_string(info.index);
                         });

TEST(CablePages, StartWithTheirDesignTexts)
{
    // Per page: the object names of the labels and the result box, then the list's item count and
    // its last section text.
    const struct {
        const PageControls *page;
        QString sizeCaption, inputCaption, box, resultCaption;
        int count;
        QString last;
    } pages[] = {
        {&aluminium, "Label50", "Label123", "GroupBox56", "Label347", 30, "3 х 70 + 25"},
        {&copper, "Label348", "Label349", "GroupBox57", "Label350", 32, "3 х 185 + 95"},
    };
    for (const auto &page : pages) {
        const PageControls &c = *page.page;
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), "Условия расчета");
        EXPECT_EQ(mode->itemIndex(), 0);
        EXPECT_EQ(mode->button(0)->text(), "Расчет массы кабеля по длине");
        EXPECT_EQ(mode->button(1)->text(), "Расчет длины кабеля по массе");
        EXPECT_EQ(p.text(page.sizeCaption), "Сечение :");
        EXPECT_EQ(p.text(c.size), "Выбор");
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(p.combo(c.size)->count(), page.count);
        // Item 0 is a real section, not a header, because these lists have none.
        EXPECT_EQ(p.combo(c.size)->itemText(0), c.number == 41 ? "2 х 2,5" : "2 х 1,5");
        EXPECT_EQ(p.combo(c.size)->items().last(), page.last);
        EXPECT_EQ(p.text(page.inputCaption), "Длина, м.");
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.find<QGroupBox>(page.box)->title(), ResultBoxCaptionWithoutColon);
        EXPECT_EQ(p.text(page.resultCaption), "Масса, кг.");
        EXPECT_EQ(p.text(c.result), "0");
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButtonPlain);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButtonPlain);
        // The units stand in the captions: the pages have no unit labels.
        EXPECT_EQ(p.page->findChildren<QLabel *>().size(), 3);
    }
}

// CaptionAtWrite records Label123's text at the moment Edit118 is written. Reading the old length
// caption there shows that the result was cleared before the captions swapped.
TEST(CablePages, ModeChangeClearsFirstThenSwapsTheCaptions)
{
    PageDriver p(41);
    calculate(p, aluminium, 3, "2");
    CaptionAtWrite caption(p, "Edit118", "Label123");
    p.choose("RadioGroup56", 1);
    EXPECT_EQ(caption.shown, "Длина, м.");
    EXPECT_EQ(p.text("Label123"), "Масса, кг.");
    EXPECT_EQ(p.text("Label347"), "Длина, м.");
    EXPECT_EQ(p.text("ComboBox76"), "Выбор");
    EXPECT_EQ(p.text("Edit117"), "1");
    EXPECT_EQ(p.text("Edit118"), "0");
    // The section chosen before stays selected and computes.
    p.click("Button111");
    // The input was put back to 1, so this is 1 divided by section 3's mass per metre.
    EXPECT_EQ(p.text("Edit118"), "5,9524");
    p.choose("RadioGroup56", 0);
    EXPECT_EQ(p.text("Label123"), "Длина, м.");
    EXPECT_EQ(p.text("Label347"), "Масса, кг.");
}

TEST(CablePages, ClearWritesItsTextsAndKeepsTheSection)
{
    PageDriver p(57);
    calculate(p, copper, 31, "1000");
    // Records the order in which the clear writes the two edits.
    WrittenTexts written(p, {"Edit119", "Edit120"});
    p.click("Button112");
    EXPECT_EQ(written.writes, QStringList({"Edit119", "Edit120"}));
    EXPECT_EQ(p.text("ComboBox77"), "Выбор");
    EXPECT_EQ(p.text("Edit119"), "1");
    EXPECT_EQ(p.text("Edit120"), "0");
    // The list shows its caption text yet keeps index 31, which is why the next calculation gives
    // 5,73 for the reset input of 1.
    EXPECT_EQ(p.combo("ComboBox77")->itemIndex(), 31);
    p.click("Button113");
    EXPECT_EQ(p.text("Edit120"), "5,73");
}

// Mended: with no cable chosen the pages wrote 0, which passes for a result; they write the
// pattern's no-choice text, in either mode, without reading the input.
TEST(CablePages, WithoutACableTheResultIsTheNoChoiceText)
{
    // Both pages in both modes. The input "abc" would fail to convert, so getting the no-choice
    // text with no error box shows that the input is not read.
    for (const PageControls *c : {&aluminium, &copper}) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << c->number << " mode " << mode);
            PageDriver p(c->number);
            p.choose(c->mode, mode);
            p.type(c->input, "abc");
            p.click(c->calc);
            EXPECT_EQ(p.text(c->result), NoSelection);
            // A typed section selects none.
            calculate(p, *c, 0, "1");
            // Typing the first section's text into the list selects no item, so the calculation
            // again writes the no-choice text.
            p.type(c->size, p.combo(c->size)->itemText(0));
            p.click(c->calc);
            EXPECT_EQ(p.text(c->result), NoSelection);
        }
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

// The overflowing inputs are within the extended range, beyond the double one that the result is
// kept in.
TEST(CablePages, BadInputAndOverflowShowTheErrorBoxAndKeepTheResult)
{
    PageDriver aluminiumPage(41), copperPage(57);
    // Mode 0, section 1 gives 0,097 per metre. On copper, mode 1, section 1 gives 9,6154, that is
    // 1 divided by 0,104.
    expectBadInputsKeepTheResult(aluminiumPage, aluminium, {.mode = 0, .size = 1}, "0,097", "1e4930");
    expectBadInputsKeepTheResult(copperPage, copper, {.mode = 1, .size = 1}, "9,6154", "1e4930");
}

} // namespace
