#include "page_checks.h"

// The chequered sheet pages abcPage9 (rhombic) and abcPage29 (lentil): one list of thicknesses,
// the mass by area and back; the clear selects the header item, which calculates to its text.

using namespace expected;

namespace {

const int sheetPages[] = {9, 29};

struct Captions {
    int page;
    QString sizeCaption, sizeUnit;
    ModeLabels labels;
    QString resultBox;
    bool resultReadOnly;
};

const Captions captions[] = {
    {9, "Label43", "Label44", {"Label45", "Label46", "Label47", "Label48"}, "GroupBox9", true},
    {29, "Label158", "Label159", {"Label160", "Label161", "Label162", "Label163"}, "GroupBox29", false},
};

TEST(ChequeredSheetPages, StartAsDesigned)
{
    for (const Captions &page : captions) {
        const PageControls &c = controlsOf(page.page);
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->button(0)->text(), "Массу по площади");
        EXPECT_EQ(mode->button(1)->text(), "Площадь по массе");
        EXPECT_EQ(p.text(page.sizeCaption), "Толщина листа:");
        EXPECT_EQ(p.text(page.sizeUnit), Millimetres);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->items(),
                  QStringList({NotSelected, "2,5", "3,0", "4,0", "5,0", "6,0", "8,0", "10,0", "12,0"}));
        EXPECT_EQ(textsOf(p, page.labels),
                  QStringList({AreaCaption, SquareMetresUnit, MassCaption, KilogramsPluralUnit}));
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.resultBox));
        EXPECT_EQ(p.find<QLineEdit>(c.result)->isReadOnly(), page.resultReadOnly);
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), ComputeButton);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
        // The thickness unit stands between the list and the input.
        EXPECT_LT(p.find(c.size)->geometry().right(), p.find(page.sizeUnit)->x());
        EXPECT_LT(p.find(page.sizeUnit)->geometry().right(), p.find(c.input)->x());
    }
}

TEST(ChequeredSheetPages, FactorRows)
{
    const FactorRow
        rows[] =
            {
                {9, 1, "2,5", "21", "0,04762"},     {9, 5, "6,0", "50", "0,02"},
                {9, 8, "12,0", "99,3", "0,01007"},  {29, 1, "2,5", "20,1", "0,04975"},
                {29, 2, "3,0", "24,2", "0,04132"}, // held; printed 24,5 and 0,04082, a misprint
                {29, 8, "12,0", "96,8", "0,01033"},
            };
    for (const FactorRow &row : rows)
        expectFactorRow(row);
}

TEST(ChequeredSheetPages, ProductsOfOtherInputs)
{
    const PageControls &rhombic = controlsOf(9), &lentil = controlsOf(29);
    PageDriver r(9), l(29);
    EXPECT_EQ(resultFor(r, rhombic, 0, 5, "2"), "100");
    EXPECT_EQ(resultFor(l, lentil, 0, 5, "2"), "97");
    EXPECT_EQ(resultFor(r, rhombic, 1, 1, "1"), "0,04762");
    EXPECT_EQ(resultFor(l, lentil, 1, 6, "1000"), "15,41");
}

// The header item, no thickness at start, and a thickness typed over the list all give the
// header's text. Mended: without a selected item nothing was written, and the list has no change
// handler, so an earlier result stayed beside the typed thickness.
TEST(ChequeredSheetPages, NoValidThicknessGivesTheHeaderText)
{
    for (int page : sheetPages) {
        SCOPED_TRACE(page);
        PageDriver p(page);
        expectNoSizeGivesTheNoChoiceText(p, controlsOf(page), NotSelected, "8,0");
    }
}

TEST(ChequeredSheetPages, ThicknessChoiceKeepsTheResult)
{
    PageDriver p(29);
    calculate(p, controlsOf(29), 3, "2");
    p.pick("ComboBox37", 4);
    EXPECT_EQ(p.text("Edit57"), "64,4");
    EXPECT_EQ(p.text("Edit56"), "2");
}

TEST(ChequeredSheetPages, ClearSelectsTheHeaderItem)
{
    for (int page : sheetPages) {
        SCOPED_TRACE(page);
        const PageControls &c = controlsOf(page);
        PageDriver p(page);
        expectClearSelectsTheHeaderItem(p, c, {c.size, c.input, c.result});
    }
}

TEST(ChequeredSheetPages, ModeChangeClearsBeforeItsCaptions)
{
    for (const Captions &page : captions) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        calculate(p, c, 2, "3");
        expectModeChangeSwapsTheCaptions(p, c, page.labels, AreaCaption, SquareMetresUnit, Cleared::BeforeTheCaptions);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
    }
}

TEST(ChequeredSheetPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBox)
{
    const struct {
        int page;
        QString validResult;
    } pages[] = {{9, "21"}, {29, "20,1"}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        PageDriver p(page.page);
        expectBadInputsKeepTheResult(p, controlsOf(page.page), {.mode = 0, .size = 1}, page.validResult, "1e4932");
    }
}

} // namespace
