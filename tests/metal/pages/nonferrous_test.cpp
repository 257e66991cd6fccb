/*
 * Tests the non-ferrous pages 43 to 46. A table of calculations runs through calculate from
 * formula_pages.h. Further tests check the start texts and lists, the captions and clear order on
 * a mode change, and the error boxes raised by bad text. The size is read from the list's text, so
 * the header or prompt text left by a clear fails as not a number. Page 44 also has an area
 * helper: SpeedButton1 writes the product of Edit82 and Edit87 into Edit81, and the helper is
 * enabled only in mode 0.
 */
#include "page_checks.h"

#include <QGroupBox>
#include <QToolButton>

// The non-ferrous bar and sheet pages abcPage43 to abcPage46: formula pages that read the size from
// the size list's text and the density from the brass grade or of copper.

using namespace expected;

namespace {

// Fields: name, page, mode, grade (-1 none), size item (-1 typed), typed text, input, expected
// result. Sheet item 0 is 0,4, and 0,4 × 8,9 × 10 = 35,6. Typed "10" on page 43 gives the same
// 0,84 as item 10, because only the text counts. Copper round 20 gives 2,7946, which is 4 ×
// 0,69865 for 10.
const FormulaCase calculations[] = {
    {"square Л 63 10,0 by length", 43, 0, 0, 10, "", "1", "0,84"},
    {"square Л 63 10,0 by mass", 43, 1, 0, 10, "", "1,68", "2"},
    {"square ЛАЖ 60-1-1 last side", 43, 0, 10, 37, "", "2", "41"},
    {"square ЛС59-1 first side", 43, 0, 2, 0, "", "1", "0,21125"},
    {"square ЛС59-1 first side by mass", 43, 1, 2, 0, "", "1", "4,73372781065089"},
    {"square typed side", 43, 0, 0, -1, "10", "1", "0,84"},
    {"square negative length", 43, 0, 0, 10, "", "-1", "-0,84"},
    {"sheet 1,0 by area", 44, 0, -1, 6, "", "1", "8,9"},
    {"sheet 2,0 by mass", 44, 1, -1, 14, "", "17,8", "1"},
    {"sheet last thickness", 44, 0, -1, 41, "", "2", "445"},
    {"sheet first thickness", 44, 0, -1, 0, "", "10", "35,6"},
    {"sheet first thickness by mass", 44, 1, -1, 0, "", "1", "0,280898876404494"},
    {"copper round 10,0 by length", 45, 0, -1, 10, "", "1", "0,69865"},
    {"copper round 10,0 by mass", 45, 1, -1, 10, "", "6,9865", "10"},
    {"copper round 20,0", 45, 0, -1, 20, "", "1", "2,7946"},
    {"copper round item with a blank", 45, 0, -1, 9, "", "1", "0,5659065"},
    {"copper round typed 10,5", 45, 0, -1, -1, "10,5", "1", "0,770261625"},
    {"copper round first by mass", 45, 1, -1, 0, "", "1", "15,9036872698935"},
    {"brass round ЛАЖ 60-1-1 10,0", 46, 0, 10, 6, "", "1", "0,6437"},
    {"brass round Л 63 last by mass", 46, 1, 0, 21, "", "100", "6,06612071580224"},
    {"brass round ЛС59-1 first", 46, 0, 2, 0, "", "2", "0,3316625"},
};

struct BarAndSheetPages : testing::TestWithParam<FormulaCase> {};

// Each case must also pass without any message box being shown.
TEST_P(BarAndSheetPages, ComputeTheFormulaOfTheSizeTextAndTheDensity)
{
    const FormulaCase &c = GetParam();
    PageDriver p(c.page);
    calculate(p, c);
    EXPECT_EQ(p.text(controlsOf(c.page).result), c.result);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BarAndSheetPages, testing::ValuesIn(calculations),
                         [](const testing::TestParamInfo<FormulaCase> &info) {
                             // caseName turns every byte that is not an ASCII letter or digit into
                             // '_', so Cyrillic names collapse. The index suffix keeps the test
                             // names distinct.
                             return caseName(info.param.name) + "_" + std::to_string(info.index);
                         });

TEST(BarAndSheetPages, StartWithTheirDesignTexts)
{
    const struct {
        int page;
        QString name;
        QString text;
    } texts[] = {
        {43, "Label256", "Марка латуни:"},
        {43, "ComboBox58", "Выбор марки латуни"},
        {43, "Label257", "Размер:"},
        {43, "Label258", "мм."},
        {43, "ComboBox59", "Выбор"},
        {43, "Label259", LengthCaption},
        {43, "Edit85", "1"},
        {43, "Label260", MetresUnit},
        {43, "Label261", MassCaption},
        {43, "Edit86", ""},
        {43, "Label262", KilogramsPluralUnit},
        {44, "Label263", "Толщина полосы,мм"},
        {44, "ComboBox60", NotSelected},
        {44, "Label266", "Площадь"},
        {44, "Edit81", "1"},
        {44, "Label267", "кв. метры"},
        {44, "Label264", "Масса"},
        {44, "Edit80", ""},
        {44, "Label265", KilogramsPluralUnit},
        {44, "Label268", "Длина"},
        {44, "Edit82", "1"},
        {44, "Label269", "метр(ов)"},
        {44, "Label270", "Ширина"},
        {44, "Edit87", "1"},
        {44, "Label271", "метр(ов)"},
        {45, "Label272", "Диаметр D, мм"},
        {45, "ComboBox61", "Выбор"},
        {45, "Label275", "Длина, п.метр (ов)"},
        {45, "Edit89", "1"},
        {45, "Label273", MassCaption},
        {45, "Edit88", ""},
        {45, "Label274", KilogramsUnit},
        {46, "Label282", "Марка латуни:"},
        {46, "ComboBox63", "Выбор марки латуни"},
        {46, "Label278", "Размер:"},
        {46, "Label279", "мм."},
        {46, "ComboBox62", "Выбор"},
        {46, "Label280", LengthCaption},
        {46, "Edit91", "1"},
        {46, "Label281", MetresUnit},
        {46, "Label276", MassCaption},
        {46, "Edit90", ""},
        {46, "Label277", KilogramsUnit},
    };
    const struct {
        int page;
        QString group, caption, byMass;
        QStringList sizes; // count, first, last and an irregular item
        int count;
    } pages[] = {
        {43, "GroupBox42", Calculate, "Длина по массе", {"5,0", "50,0", "27,0"}, 38},
        {44, "GroupBox43", Calculate, "Площадь по массе", {"0,4", "25,0", "1,8"}, 42},
        {45, "GroupBox44", CalculateMisspelt, LengthByMass, {"3,0", "50,0", " 9,0"}, 38},
        {46, "GroupBox45", Calculate, "Длина по массе", {"5,0", "50,0", "17,0"}, 22},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        for (const auto &text : texts) {
            if (text.page == page.page) {
                EXPECT_EQ(p.text(text.name), text.text) << text.name.toStdString();
            }
        }
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), page.caption);
        EXPECT_EQ(mode->itemIndex(), 0);
        // Page 44's first mode has its own wording; the other pages share MassByLength.
        EXPECT_EQ(mode->button(0)->text(), page.page == 44 ? QString("Массу по площади") : MassByLength);
        EXPECT_EQ(mode->button(1)->text(), page.byMass);
        EXPECT_EQ(p.find<QGroupBox>(page.group)->title(), ResultBoxCaption);
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButtonPlain);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButtonPlain);
        const QStringList sizes = p.combo(c.size)->items();
        EXPECT_EQ(sizes.size(), page.count);
        EXPECT_EQ(sizes.first(), page.sizes[0]);
        EXPECT_EQ(sizes.last(), page.sizes[1]);
        EXPECT_TRUE(sizes.contains(page.sizes[2]));
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        // Only pages 43 and 46 name a grade list; each has 11 grades and none chosen at start.
        if (!c.grade.isEmpty()) {
            const QStringList grades = p.combo(c.grade)->items();
            EXPECT_EQ(grades.size(), 11);
            EXPECT_EQ(grades.first(), "Л 63");
            EXPECT_EQ(grades[3], "ЛС 59-1 антимагнитная");
            EXPECT_EQ(grades.last(), "ЛАЖ 60-1-1");
            EXPECT_EQ(p.combo(c.grade)->itemIndex(), -1);
        }
    }
}

// The labels that the mode change of each bar and sheet page writes, and their texts in each mode.
struct ModeCaptions {
    int page;
    ModeLabels labels;
    QStringList byMeasure, byMass;
};

const ModeCaptions modeCaptions[] = {
    {43,
     {"Label259", "Label260", "Label261", "Label262"},
     {LengthCaption, MetresUnit, MassCaption, KilogramsUnit},
     {MassCaption, KilogramsUnit, LengthCaption, MetresUnit}},
    {44,
     {"Label266", "Label267", "Label264", "Label265"},
     {AreaCaption, SquareMetresUnit, MassCaption, KilogramsUnit},
     {MassCaption, KilogramsUnit, AreaCaption, SquareMetresUnit}},
    {45,
     {"Label275", "", "Label273", "Label274"},
     {"Длина, п.метр (ов)", "", MassCaption, KilogramsUnit},
     {"Масса, кг", "", LengthCaption, RoundMetreUnit}},
    {46,
     {"Label280", "Label281", "Label276", "Label277"},
     {LengthCaption, MetresUnit, MassCaption, KilogramsUnit},
     {MassCaption, KilogramsUnit, LengthCaption, MetresUnit}},
};

TEST(BarAndSheetPages, ModeChangeWritesThePagesCaptions)
{
    for (const ModeCaptions &page : modeCaptions) {
        SCOPED_TRACE(page.page);
        PageDriver p(page.page);
        // Switching to mode 1 and back makes the mode-0 texts come from a change, not only from
        // the start state.
        p.choose(controlsOf(page.page).mode, 1);
        EXPECT_EQ(textsOf(p, page.labels), page.byMass);
        p.choose(controlsOf(page.page).mode, 0);
        EXPECT_EQ(textsOf(p, page.labels), page.byMeasure);
        // The longer captions show whole.
        EXPECT_GE(p.find(page.labels.input)->width(), p.find(page.labels.input)->sizeHint().width());
    }
}

TEST(BarAndSheetPages, ModeChangeClearsAfterTheCaptionsButOnTheCopperRound)
{
    for (const ModeCaptions &page : modeCaptions) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        p.type(c.input, "5");
        // Records the result caption's text at the moment the input is written by the clear.
        CaptionAtWrite caption(p, c.input, page.labels.result);
        p.choose(c.mode, 1);
        // Pages 43, 44 and 46 already show the new mode's result caption, so they clear after
        // writing captions. Page 45 still shows its old MassCaption, so it clears first.
        EXPECT_EQ(caption.shown, page.page == 45 ? MassCaption : page.page == 44 ? AreaCaption : LengthCaption);
    }
}

TEST(BarAndSheetPages, ClearWritesTheListTextsAndKeepsTheChosenGrade)
{
    const struct {
        int page;
        QString gradeText, sizeText;
    } pages[] = {{43, "Выбор марки латуни", "Выбор"},
                 {44, "", NotSelected},
                 {45, "", "Выбор"},
                 {46, "Выбор марки латуни", "Выбор"}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        // Grade 0 where the page has a grade list, size item 10 and input 3, in mode 0.
        calculate(p, {"", page.page, 0, c.grade.isEmpty() ? -1 : 0, 10, "", "3", ""});
        ASSERT_FALSE(p.text(c.result).isEmpty());
        p.click(c.clear);
        if (!c.grade.isEmpty()) {
            EXPECT_EQ(p.text(c.grade), page.gradeText);
            // The grade list shows its prompt again yet keeps index 0.
            EXPECT_EQ(p.combo(c.grade)->itemIndex(), 0);
        }
        EXPECT_EQ(p.text(c.size), page.sizeText);
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        // The size is read from the list's text, so the calculation now fails on it.
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), "");
        // The box names the list's own text, e.g. NotSelected on page 44.
        expectErrorBox(NotANumber.arg(page.sizeText));
    }
    // The kept grade computes again once a size is typed.
    PageDriver p(43);
    // Clear, then type "10,0" as the size: the kept grade gives 0,84 again, the same as the first
    // table case.
    calculate(p, {"", 43, 0, 0, 10, "", "1", ""});
    p.click("Button85");
    p.type("ComboBox59", "10,0");
    p.click("Button84");
    EXPECT_EQ(p.text("Edit86"), "0,84");
}

// Mended: without a grade the brass pages wrote nothing, so an earlier result stood beside another
// choice; they write the no-choice text, in either mode, without reading a text.
TEST(BarAndSheetPages, WithoutAGradeTheBrassPagesWriteTheNoChoiceText)
{
    for (int page : {43, 46}) {
        SCOPED_TRACE(page);
        const PageControls &c = controlsOf(page);
        for (int mode : {0, 1}) {
            PageDriver p(page);
            p.choose(c.mode, mode);
            p.type(c.input, "abc");
            p.click(c.calc);
            // Even with "abc" as input the result is the no-choice text, and no box appears, so
            // the grade is checked before any text is read.
            EXPECT_EQ(p.text(c.result), NoSelection);
            // A grade typed over leaves none chosen.
            calculate(p, {"", page, mode, 0, 6, "", "1", ""});
            ASSERT_NE(p.text(c.result), NoSelection);
            // Typed text that equals a grade name still leaves no grade chosen.
            p.type(c.grade, "Л 63");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), NoSelection);
        }
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST(BarAndSheetPages, BadTextsShowTheErrorBoxNamingTheFirstReadAndKeepTheResult)
{
    // The result field holds the expected box text. In mode 0 the size is read first and in mode 1
    // the input. A point decimal such as "10.0" is refused. A zero divisor gives the division box,
    // and 0 / 0 gives the invalid operation box.
    const FormulaCase bad[] = {
        {"no size chosen", 45, 0, -1, -1, "Выбор", "1", NotANumber.arg("Выбор")},
        {"by length: size before length", 43, 0, 0, -1, "x", "y", NotANumber.arg("x")},
        {"by mass: mass before size", 43, 1, 0, -1, "x", "y", NotANumber.arg("y")},
        {"sheet by area: thickness first", 44, 0, -1, -1, "x", "y", NotANumber.arg("x")},
        {"sheet by mass: mass first", 44, 1, -1, -1, "x", "y", NotANumber.arg("y")},
        {"decimal point", 46, 0, 0, -1, "10.0", "1", NotANumber.arg("10.0")},
        {"overflow", 43, 0, 0, -1, "1e2500", "1", "Floating point overflow."},
        {"zero thickness", 44, 1, -1, -1, "0", "1", "Floating point division by zero."},
        {"zero thickness and mass", 44, 1, -1, -1, "0", "0", "Invalid floating point operation."},
        {"zero diameter", 45, 1, -1, -1, "0", "1", "Floating point division by zero."},
    };
    for (const FormulaCase &c : bad) {
        SCOPED_TRACE(c.name);
        expectFormulaFailure(c, 10, c.result);
    }
}

TEST(CopperSheetPage, AreaHelpWritesTheAreaForTheMassByAreaOnly)
{
    PageDriver p(44);
    // 2 × 1,5 writes "3" into the area. The helper does not touch the result.
    p.type("Edit82", "2");
    p.type("Edit87", "1,5");
    QTest::mouseClick(p.find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(p.text("Edit81"), "3");
    EXPECT_EQ(p.text("Edit80"), "");
    p.pick("ComboBox60", 6);
    // Thickness item 6 is 1,0: 3 m² × 8,9 = 26,7.
    p.click("Button86");
    EXPECT_EQ(p.text("Edit80"), "26,7");

    // Mode 1 disables the helper's fields and button and resets both fields to "1".
    p.choose("RadioGroup41", 1);
    for (const char *help : {"Edit82", "Edit87", "SpeedButton1"})
        EXPECT_FALSE(p.find(help)->isEnabled()) << help;
    EXPECT_EQ(p.text("Edit82"), "1");
    EXPECT_EQ(p.text("Edit87"), "1");
    p.choose("RadioGroup41", 0);
    for (const char *help : {"Edit82", "Edit87", "SpeedButton1"})
        EXPECT_TRUE(p.find(help)->isEnabled()) << help;
}

TEST(CopperSheetPage, AreaHelpNamesTheLengthFirstAndKeepsTheArea)
{
    PageDriver p(44);
    p.type("Edit81", "7");
    p.type("Edit82", "x");
    p.type("Edit87", "y");
    // First click: the length "x" fails first, so the width is not reported. Second click, with
    // the length mended, reports "y". The area keeps "7" throughout.
    QTest::mouseClick(p.find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    p.type("Edit82", "2");
    QTest::mouseClick(p.find<QToolButton>("SpeedButton1"), Qt::LeftButton);
    EXPECT_EQ(p.text("Edit81"), "7");
    ASSERT_EQ(testsupport::boxes().shown.size(), 2);
    EXPECT_EQ(testsupport::boxes().shown[0].text, NotANumber.arg("x"));
    EXPECT_EQ(testsupport::boxes().shown[1].text, NotANumber.arg("y"));
}

TEST(CopperSheetPage, ClearResetsTheAreaHelpBetweenTheAreaAndTheResult)
{
    PageDriver p(44);
    calculate(p, {"", 44, 0, -1, 6, "", "2", ""});
    p.type("Edit82", "4");
    p.type("Edit87", "5");
    WrittenTexts written(p, {"Edit81", "Edit82", "Edit87", "Edit80"});
    p.click("Button81");
    // The clear writes the area, then the helper's length and width, then the result.
    EXPECT_EQ(written.writes, QStringList({"Edit81", "Edit82", "Edit87", "Edit80"}));
    EXPECT_EQ(p.text("ComboBox60"), NotSelected);
    EXPECT_EQ(p.text("Edit82"), "1");
    EXPECT_EQ(p.text("Edit87"), "1");
    EXPECT_EQ(p.text("Edit80"), "");
}

TEST(CopperSheetPage, AreaHelpHints)
{
    PageDriver p(44);
    // Bevel1 has a status tip but no tool tip; SpeedButton1 has both.
    EXPECT_EQ(p.find("Bevel1")->statusTip(), "Помощь в расчете площади  изделия");
    EXPECT_EQ(p.find("Bevel1")->toolTip(), "");
    EXPECT_EQ(p.find("SpeedButton1")->statusTip(), "Расчитать площадь");
    EXPECT_EQ(p.find("SpeedButton1")->toolTip(), "Расчитать площадь");
    EXPECT_EQ(p.find<QToolButton>("SpeedButton1")->text(), "=");
}

} // namespace
