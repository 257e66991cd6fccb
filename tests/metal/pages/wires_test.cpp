/*
 * Checks the eight wire pages from their first texts to their failures. A parameterised table of
 * calculations compares the result and, where a page has one, the cross-section, and requires that
 * no message box appeared. A table of design texts drives the checks of the starting captions, the
 * list contents, the mode switch and the clear button. The remaining tests cover a missing grade,
 * the thermocouple page's status text and inputs that make the error box appear. Every test builds
 * a fresh PageDriver for each page, so nothing carries over from one page or case to the next.
 */
#include "page_checks.h"

#include <QGroupBox>

using namespace Qt::Literals::StringLiterals;

// The non-ferrous wire pages: formula pages that read the diameter from the size list's text; five
// of them write the cross-section too.

using namespace expected;

namespace {

// The unit beside the length: the input's unit in mode 0 and the result's unit in mode 1, as the
// design-text and mode-change tests check.
const QString ThousandMetresUnit = u"тыс.метр (ов)"_s;

// Each row holds a name, a page, a mode (0 mass by length, 1 length by mass), a grade index (-1 on
// pages without a grade list), a size index (-1 to use the typed text instead), that typed text,
// the input, the expected result and, for pages 52 to 56, the expected cross-section. The by-mass
// rows invert the by-length ones: brass ЛС59 1,00 gives 6,6725 for an input of 1, and an input of
// 6,6725 gives 1. A typed -2 gives the same result and section as 2,00. Nickel silver writes four
// significant digits by length (1,707E5, 19,6) but fifteen by mass (19,625).
const FormulaCase calculations[] = {
    {"brass ЛС59 1,00 by length", 40, 0, 0, 27, "", "1", "6,6725"},
    {"brass ЛС59 1,00 by mass", 40, 1, 0, 27, "", "6,6725", "1"},
    {"brass Л63 1,25", 40, 0, 3, 30, "", "1", "10,339921875"},
    {"brass Л80 last", 40, 0, 1, 75, "", "1", "978,9264"},
    {"brass the first 6,50", 40, 0, 0, 62, "", "1", "281,913125"},
    {"brass Л68 first by mass", 40, 1, 2, 0, "", "1", "14,8126203525404"},
    {"constantan 1,00", 47, 0, -1, 34, "", "1", "6,9865"},
    {"constantan item with a blank", 47, 0, -1, 3, "", "1", "0,0111784"},
    {"constantan last by mass", 47, 1, -1, 52, "", "2", "0,0114506548343233"},
    {"constantan typed", 47, 0, -1, -1, "0,25", "1", "0,43665625"},
    {"alloy Хромель Т 0,2", 48, 0, 0, 0, "", "1", "0,273808"},
    {"alloy Копель item with a blank", 48, 0, 2, 2, "", "1", "1,746625"},
    {"alloy Алюмель last by mass", 48, 1, 1, 7, "", "10", "0,0587721038209214"},
    {"tin-zinc bronze 2,00", 52, 0, -1, 30, "", "1", "27,3494", "3,14"},
    {"tin-zinc bronze 2,00 by mass", 52, 1, -1, 30, "", "27,3494", "1", "3,14"},
    {"tin-zinc bronze first", 52, 0, -1, 0, "", "1000", "68,3735", "0,00785"},
    {"tin-zinc bronze negative diameter", 52, 0, -1, -1, "-2", "1", "27,3494", "3,14"},
    {"silicon-manganese bronze 1,0", 53, 0, -1, 20, "", "1", "6,64895", "0,785"},
    {"silicon-manganese bronze last by mass", 53, 1, -1, 54, "", "1", "0,00150399687168651", "78,5"},
    {"beryllium bronze last", 54, 0, -1, 60, "", "1", "926,928", "113,04"},
    {"beryllium bronze first", 54, 0, -1, 0, "", "1", "0,0231732", "0,002826"},
    {"thermocouple М1Е 0,2", 55, 0, 0, 0, "", "1", "0,278832", "0,0314"},
    {"thermocouple Копель 0,5", 55, 0, 1, 3, "", "1", "1,754475", "0,19625"},
    {"thermocouple Копель 0,3 by mass", 55, 1, 1, 1, "", "1", "1,58325298324443", "0,07065"},
    {"nickel silver 2,00, four digits", 56, 0, -1, 19, "", "1", "27,32", "3,14"},
    {"nickel silver 5,00, scientific", 56, 0, -1, 27, "", "1000", "1,707E5", "19,6"},
    {"nickel silver 4,00, rounded up", 56, 0, -1, 25, "", "1", "109,3", "12,6"},
    {"nickel silver by mass, fifteen digits", 56, 1, -1, 27, "", "1", "0,00585694413939527", "19,625"},
};

// Empty fixture that lets each row of calculations run as its own test.
struct WirePages : testing::TestWithParam<FormulaCase> {};

TEST_P(WirePages, ComputeTheMassOrLengthAndTheCrossSection)
{
    const FormulaCase &c = GetParam();
    // Control names of the page under test; the section name is empty on pages 40, 47 and 48.
    const PageControls &names = controlsOf(c.page);
    PageDriver p(c.page);
    calculate(p, c);
    EXPECT_EQ(p.text(names.result), c.result);
    // Pages without a cross-section field have rows with no section value, so the check is skipped
    // for them.
    if (!names.section.isEmpty()) {
        EXPECT_EQ(p.text(names.section), c.section);
    }
    // No message box may appear during any of these calculations, including the rows with a
    // negative or a typed diameter.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, WirePages, testing::ValuesIn(calculations),
                         [](const testing::TestParamInfo<FormulaCase> &info) {
                             // The row index keeps test names unique even when two row names
                             // reduce to the same caseName.
                             return caseName(info.param.name) + "_" + std::to_string(info.index);
                         });

// Each page's own captions; the rest is common to the eight pages.
struct WireTexts {
    // Page number passed to controlsOf and PageDriver.
    int page;
    // Object name of the result group box.
    QString box;
    // Label holding the grade caption, and the grade list's design text; both are empty on pages
    // without a grade list.
    QString gradeCaption, gradeText;
    QStringList grades;
    // Object names of the size caption and size unit labels with their expected texts; sizeText is
    // the size list's design text.
    QString sizeCaption, sizeCaptionText, sizeUnit, sizeUnitText, sizeText;
    // Expected number of items in the size list.
    int sizes;
    // Expected first and last size items, compared as text.
    QString first, last;
    // Object names of the labels for the input caption, the input unit, the result caption and the
    // result unit.
    QString input, inputUnit, result, resultUnit;
    // Defaulted so that the rows for pages 40, 47 and 48, which have no cross-section field, can
    // end after resultUnit.
    QString sectionCaption = {}, sectionUnit = {};
};

// One row per page, in WireTexts field order; pages without a grade list carry empty strings and
// an empty list in the grade fields.
const WireTexts wireTexts[] = {
    {40,
     "GroupBox40",
     "Label49",
     "Выбор марки латуни",
     {"латунь марки ЛС59", "латунь марки Л80", "латунь марки Л68", "латунь марки Л63"},
     "Label239",
     "Размер проволоки",
     "Label240",
     "мм.",
     "Выбор",
     76,
     "0,10",
     "12,0",
     "Label246",
     "Label247",
     "Label251",
     "Label253"},
    {47,
     "GroupBox46",
     "",
     "",
     {},
     "Label283",
     "Диаметр проволоки:",
     "Label284",
     "мм.",
     "Ваш выбор",
     53,
     "0,020",
     "5,00",
     "Label285",
     "Label286",
     "Label287",
     "Label288"},
    {48,
     "GroupBox47",
     "Label289",
     "Ваш выбор сплава",
     {"Хромель Т", "Алюмель", "Копель"},
     "Label290",
     "Диаметр проволоки:",
     "Label295",
     "мм.",
     "Выбор",
     8,
     "0,2",
     "5,0",
     "Label291",
     "Label294",
     "Label292",
     "Label293"},
    {52,
     "GroupBox51",
     "",
     "",
     {},
     "Label311",
     "Диаметр проволоки:",
     "Label7",
     "мм.",
     "Выбор",
     55,
     "0,10",
     "12,00",
     "Label312",
     "Label313",
     "Label314",
     "Label315",
     "Label316",
     "Label317"},
    {53,
     "GroupBox52",
     "",
     "",
     {},
     "Label318",
     "Диаметр проволоки:",
     "Label355",
     "мм",
     "Выбор",
     55,
     "0,10",
     "10,0",
     "Label319",
     "Label320",
     "Label321",
     "Label322",
     "Label323",
     "Label324"},
    {54,
     "GroupBox53",
     "",
     "",
     {},
     "Label325",
     "Диаметр проволоки:",
     "Label354",
     "мм",
     "Выбор",
     61,
     "0,06",
     "12,00",
     "Label326",
     "Label327",
     "Label328",
     "Label329",
     "Label330",
     "Label331"},
    {55,
     "GroupBox54",
     "Label339",
     "Выбор марки материала",
     {"Медь марки М1Е", "Копель марки МНМц43-0,5"},
     "Label332",
     "Диаметр проволоки:",
     "Label356",
     "мм",
     "Выбор",
     4,
     "0,2",
     "0,5",
     "Label333",
     "Label334",
     "Label335",
     "Label336",
     "Label337",
     "Label338"},
    {56,
     "GroupBox55",
     "",
     "",
     {},
     "Label340",
     "Диаметр проволоки:",
     "Label357",
     "мм.",
     "Выбор",
     28,
     "0,10",
     "5,00",
     "Label341",
     "Label342",
     "Label343",
     "Label344",
     "Label345",
     "Label346"},
};

TEST(WirePages, StartWithTheirDesignTexts)
{
    for (const WireTexts &t : wireTexts) {
        SCOPED_TRACE(t.page);
        const PageControls &c = controlsOf(t.page);
        PageDriver p(t.page);
        // Mode radio group: button 0 computes mass from length, button 1 computes length from
        // mass.
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), Calculate);
        EXPECT_EQ(mode->button(0)->text(), MassByLength);
        EXPECT_EQ(mode->button(1)->text(), "Длина по массе");
        if (!c.grade.isEmpty()) {
            // The grade caption is the only grade text that differs by kind: brass on page 40,
            // alloy on page 48, material on the remaining grade page.
            EXPECT_EQ(p.text(t.gradeCaption), t.page == 40   ? "Марка латуни:"
                                              : t.page == 48 ? "Марка сплава:"
                                                             : "Марка материала:");
            EXPECT_EQ(p.text(c.grade), t.gradeText);
            EXPECT_EQ(p.combo(c.grade)->items(), t.grades);
            // At start no grade is chosen, even though the list shows its design text.
            EXPECT_EQ(p.combo(c.grade)->itemIndex(), -1);
        }
        EXPECT_EQ(p.text(t.sizeCaption), t.sizeCaptionText);
        EXPECT_EQ(p.text(t.sizeUnit), t.sizeUnitText);
        EXPECT_EQ(p.text(c.size), t.sizeText);
        EXPECT_EQ(p.combo(c.size)->count(), t.sizes);
        EXPECT_EQ(p.combo(c.size)->itemText(0), t.first);
        EXPECT_EQ(p.combo(c.size)->items().last(), t.last);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(p.text(t.input), LengthCaption);
        // The input starts at 1, the value the calculation rows also use for most by-length cases.
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(t.inputUnit), ThousandMetresUnit);
        EXPECT_EQ(p.find<QGroupBox>(t.box)->title(), ResultBoxCaption);
        EXPECT_EQ(p.text(t.result), MassCaption);
        EXPECT_EQ(p.text(c.result), "");
        EXPECT_EQ(p.text(t.resultUnit), KilogramsUnit);
        if (!c.section.isEmpty()) {
            EXPECT_EQ(p.text(t.sectionCaption), "Плащадь сечения:");
            EXPECT_EQ(p.text(t.sectionUnit), "мм2");
            EXPECT_EQ(p.text(c.section), "");
            // The result, the section field and their captions must all be children of the result
            // group box.
            for (const QString &inBox : {c.result, c.section, t.sectionCaption, t.sectionUnit})
                EXPECT_EQ(p.find(inBox)->parentWidget(), p.find(t.box)) << inBox.toStdString();
        }
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButtonPlain);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButtonPlain);
    }
}

TEST(WirePages, SomeListItemsCarryBlanksOrStandTwice)
{
    PageDriver constantan(47);
    // Item 3 ends with a blank; the row "constantan item with a blank" uses this index and still
    // computes, since the number reader accepts surrounding blanks.
    EXPECT_EQ(constantan.combo("ComboBox64")->itemText(3), "0,040 ");
    EXPECT_EQ(constantan.combo("ComboBox64")->itemText(23), "0,40 ");
    EXPECT_EQ(constantan.combo("ComboBox64")->itemText(24), "0,45");
    PageDriver alloy(48);
    EXPECT_EQ(alloy.combo("ComboBox66")->itemText(2), "0,5 ");
    PageDriver brass(40);
    // The brass list repeats 6,50; the first of them, at index 62, is followed by 5,60, so the
    // list is not in ascending order at that point.
    EXPECT_EQ(brass.combo("ComboBox57")->items().count("6,50"), 2);
    EXPECT_EQ(brass.combo("ComboBox57")->itemText(63), "5,60");
}

TEST(WirePages, ModeChangeWritesTheCaptionsThenClears)
{
    for (const WireTexts &t : wireTexts) {
        SCOPED_TRACE(t.page);
        const PageControls &c = controlsOf(t.page);
        PageDriver p(t.page);
        // A calculation with input 2 comes first so that there are results for the mode change to
        // clear; the grade index is 0 where a grade list exists and -1 otherwise.
        calculate(p, {"", t.page, 0, c.grade.isEmpty() ? -1 : 0, 0, "", "2", ""});
        // Records the result caption's text at the moment the input is written; it must already
        // read LengthCaption, so the captions change before the fields are reset.
        CaptionAtWrite caption(p, c.input, t.result);
        p.choose(c.mode, 1);
        EXPECT_EQ(caption.shown, LengthCaption);
        EXPECT_EQ(p.text(t.input), MassCaption);
        EXPECT_EQ(p.text(t.inputUnit), KilogramsUnit);
        EXPECT_EQ(p.text(t.result), LengthCaption);
        EXPECT_EQ(p.text(t.resultUnit), ThousandMetresUnit);
        EXPECT_EQ(p.text(c.result), "");
        if (!c.section.isEmpty()) {
            EXPECT_EQ(p.text(c.section), "");
            EXPECT_EQ(p.text(t.sectionCaption), "Плащадь сечения:");
        }
        // Switching back restores the mode 0 captions and units.
        p.choose(c.mode, 0);
        EXPECT_EQ(p.text(t.input), LengthCaption);
        EXPECT_EQ(p.text(t.inputUnit), ThousandMetresUnit);
        EXPECT_EQ(p.text(t.result), MassCaption);
        EXPECT_EQ(p.text(t.resultUnit), KilogramsUnit);
    }
}

TEST(WirePages, ClearWritesTheListTextsAndEmptiesTheResults)
{
    for (const WireTexts &t : wireTexts) {
        SCOPED_TRACE(t.page);
        const PageControls &c = controlsOf(t.page);
        PageDriver p(t.page);
        // Grade and size index 1 are chosen so that the kept item index can be told apart from
        // both the start value -1 and index 0.
        calculate(p, {"", t.page, 0, c.grade.isEmpty() ? -1 : 1, 1, "", "2", ""});
        // Without a result the clear would have nothing to empty and the test would prove nothing.
        ASSERT_FALSE(p.text(c.result).isEmpty());
        p.click(c.clear);
        if (!c.grade.isEmpty()) {
            // The thermocouple page leaves its grade list alone; the others show its design text.
            EXPECT_EQ(p.text(c.grade), t.page == 55 ? t.grades[1] : t.gradeText);
            // The clear writes the design text but leaves the chosen index at 1.
            EXPECT_EQ(p.combo(c.grade)->itemIndex(), 1);
        }
        EXPECT_EQ(p.text(c.size), t.sizeText);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), 1);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        if (!c.section.isEmpty()) {
            EXPECT_EQ(p.text(c.section), "");
        }
    }
}

// Mended: without a grade the brass and alloy pages wrote nothing, so an earlier result stood beside
// another choice; they write the no-choice text without reading a text.
TEST(WirePages, WithoutAGradeTheResultIsTheNoChoiceText)
{
    // The three pages that have a grade list, each in both modes.
    for (int page : {40, 48, 55}) {
        for (int mode : {0, 1}) {
            SCOPED_TRACE(testing::Message() << page << " mode " << mode);
            const PageControls &c = controlsOf(page);
            PageDriver p(page);
            // A full calculation first, so a no-choice text afterwards cannot be left over from
            // the start.
            calculate(p, {"", page, mode, 0, 0, "", "1", ""});
            ASSERT_NE(p.text(c.result), NoSelection);
            // A grade typed over leaves none chosen.
            p.type(c.grade, "Копель");
            // An input that is no number: had it been read, the error box would appear and the
            // final check would fail.
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
        }
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST(ThermocouplePage, WritesTheCrossSectionWithoutAGrade)
{
    PageDriver p(55);
    // Only a diameter is picked; the cross-section 0,0314 matches the row "thermocouple М1Е 0,2"
    // although no grade is chosen.
    p.pick("ComboBox73", 0);
    p.click("Button107");
    EXPECT_EQ(p.text("Edit113"), "0,0314");
    EXPECT_EQ(p.text("Edit112"), NoSelection);
    // With grade 0 picked the mass for a length of 1 appears, the same as in the calculation row.
    p.pick("ComboBox74", 0);
    p.click("Button107");
    EXPECT_EQ(p.text("Edit112"), "0,278832");
}

TEST(ThermocouplePage, StatusTextNamesTheGradeListsText)
{
    PageDriver p(55);
    // The status text is this prefix, ending in two blanks, followed by the grade list's current
    // text, whether that is the design text, a picked item or a typed text.
    const QString fixed = "Текущий расчет: Термоэлектродная проволока  ";
    EXPECT_EQ(p.page->statusText(), fixed + "Выбор марки материала");
    p.pick("ComboBox74", 1);
    EXPECT_EQ(p.page->statusText(), fixed + "Копель марки МНМц43-0,5");
    p.pick("ComboBox74", 0);
    EXPECT_EQ(p.page->statusText(), fixed + "Медь марки М1Е");
    p.type("ComboBox74", "Медь");
    EXPECT_EQ(p.page->statusText(), fixed + "Медь");
    // Neither the clear nor the mode change touch the grade.
    p.pick("ComboBox74", 1);
    p.choose("RadioGroup54", 1);
    EXPECT_EQ(p.page->statusText(), fixed + "Копель марки МНМц43-0,5");
}

// A text that is no number or a result out of range shows the error box; what the calculation
// wrote before the failure stays, the rest keeps its earlier text.
TEST(WirePages, FailuresShowTheErrorBoxAndKeepWhatWasWrittenBefore)
{
    const struct {
        const char *name;
        FormulaCase bad; // after the calculation of the first diameter with the input 1
        QString message;
        QString section; // empty: the earlier cross-section stays
    } cases[] = {
        {"no diameter chosen", {"", 52, 0, -1, -1, "Выбор", "1", ""}, NotANumber.arg("Выбор"), ""},
        {"no diameter chosen, own text", {"", 47, 0, -1, -1, "Ваш выбор", "1", ""}, NotANumber.arg("Ваш выбор"), ""},
        {"brass: diameter read first", {"", 40, 0, 0, -1, "x", "y", ""}, NotANumber.arg("x"), ""},
        {"brass by mass: mass read first", {"", 40, 1, 0, -1, "x", "y", ""}, NotANumber.arg("y"), ""},
        {"bad length after the section", {"", 52, 0, -1, 30, "", "abc", ""}, NotANumber.arg("abc"), "3,14"},
        {"bad mass after the section", {"", 54, 1, -1, 31, "", "abc", ""}, NotANumber.arg("abc"), "3,14"},
        {"thermocouple: section after the grade step", {"", 55, 0, 0, 3, "", "abc", ""}, NotANumber.arg("abc"), ""},
        {"section overflows", {"", 52, 0, -1, -1, "1e3000", "1", ""}, "Floating point overflow.", ""},
        {"nickel silver mass beyond double",
         {"", 56, 0, -1, -1, "1e100", "1e200", ""},
         "Floating point overflow.",
         "7,85E199"},
        {"nickel silver section beyond double", {"", 56, 0, -1, -1, "1e200", "1", ""}, "Floating point overflow.", ""},
        {"zero diameter by mass", {"", 53, 1, -1, -1, "0", "1", ""}, "Floating point division by zero.", "0"},
        {"zero diameter and mass", {"", 47, 1, -1, -1, "0", "0", ""}, "Invalid floating point operation.", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        expectFormulaFailure(c.bad, 0, c.message, c.section);
    }
}

TEST(ThermocouplePage, WithoutAGradeABadDiameterFailsAfterTheNoChoiceText)
{
    PageDriver p(55);
    // The typed diameter x fails only after the no-choice text has been written; the section stays
    // empty because its diameter could not be read.
    p.type("ComboBox73", "x");
    p.click("Button107");
    EXPECT_EQ(p.text("Edit112"), NoSelection);
    EXPECT_EQ(p.text("Edit113"), "");
    expectErrorBox(NotANumber.arg("x"));
}

} // namespace
