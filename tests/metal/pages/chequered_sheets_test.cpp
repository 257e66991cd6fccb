#include "product_checks.h"
#include "texts.h"

// The chequered sheet pages abcPage9 (rhombic) and abcPage29 (lentil): one list of thicknesses,
// the mass by area and back; the clear selects the header item, which calculates to its text.

using namespace expected;

namespace {

const QString AreaCaption = "Площадь:";
const QString SquareMetresUnit = "кв.метр (ов)";

const PageControls rhombic = {9, "RadioGroup10", "ComboBox10", "", "Edit17", "Edit18", "Button19", "Button20"};
const PageControls lentil = {29, "RadioGroup28", "ComboBox37", "", "Edit56", "Edit57", "Button18", "Button58"};
const PageControls sheetPages[] = {rhombic, lentil};

struct Captions {
    PageControls c;
    QString sizeCaption, sizeUnit, inputCaption, inputUnit, resultBox, resultCaption, resultUnit;
    bool resultReadOnly;
};

const Captions captions[] = {
    {rhombic, "Label43", "Label44", "Label45", "Label46", "GroupBox9", "Label47", "Label48", true},
    {lentil, "Label158", "Label159", "Label160", "Label161", "GroupBox29", "Label162", "Label163", false},
};

TEST(ChequeredSheetPages, StartAsDesigned)
{
    for (const Captions &page : captions) {
        const PageControls &c = page.c;
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->button(0)->text(), "Массу по площади");
        EXPECT_EQ(mode->button(1)->text(), "Площадь по массе");
        EXPECT_EQ(p.text(page.sizeCaption), "Толщина листа:");
        EXPECT_EQ(p.text(page.sizeUnit), "мм.");
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->items(),
                  QStringList({NotSelected, "2,5", "3,0", "4,0", "5,0", "6,0", "8,0", "10,0", "12,0"}));
        EXPECT_EQ(p.text(page.inputCaption), AreaCaption);
        EXPECT_EQ(p.text(page.inputUnit), SquareMetresUnit);
        EXPECT_EQ(p.text(page.resultCaption), MassCaption);
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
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
    const FactorRow rows[] = {
        {9, 1, -1, "2,5", "21", "0,04762"},     {9, 5, -1, "6,0", "50", "0,02"},
        {9, 8, -1, "12,0", "99,3", "0,01007"},  {29, 1, -1, "2,5", "20,1", "0,04975"},
        {29, 2, -1, "3,0", "24,2", "0,04132"}, // held; printed 24,5 and 0,04082, a misprint
        {29, 8, -1, "12,0", "96,8", "0,01033"},
    };
    for (const FactorRow &row : rows) {
        SCOPED_TRACE(QString("abcPage%1 %2").arg(row.page).arg(row.item).toStdString());
        expectFactorRow(row.page == 9 ? rhombic : lentil, row);
    }
}

TEST(ChequeredSheetPages, ProductsOfOtherInputs)
{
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
    for (const PageControls &c : sheetPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        expectNoSizeGivesTheNoChoiceText(p, c, NotSelected, "8,0");
    }
}

TEST(ChequeredSheetPages, ThicknessChoiceKeepsTheResult)
{
    PageDriver p(29);
    calculate(p, lentil, 3, "2");
    p.pick("ComboBox37", 4);
    EXPECT_EQ(p.text("Edit57"), "64,4");
    EXPECT_EQ(p.text("Edit56"), "2");
}

TEST(ChequeredSheetPages, ClearSelectsTheHeaderItem)
{
    for (const PageControls &c : sheetPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        expectClearSelectsTheHeaderItem(p, c);
    }
}

TEST(ChequeredSheetPages, ModeChangeClearsBeforeItsCaptions)
{
    for (const Captions &page : captions) {
        SCOPED_TRACE(page.c.number);
        PageDriver p(page.c.number);
        calculate(p, page.c, 2, "3");
        expectModeChangeClearsBeforeItsCaptions(
            p, page.c, {page.inputCaption, page.inputUnit, page.resultCaption, page.resultUnit}, AreaCaption,
            SquareMetresUnit);
        EXPECT_EQ(p.combo(page.c.size)->itemIndex(), 0);
    }
}

TEST(ChequeredSheetPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBox)
{
    for (const PageControls &c : sheetPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        calculate(p, c, 1, "1");
        expectErrorsKeepTheResult(p, c, "1e4932");
    }
}

} // namespace
