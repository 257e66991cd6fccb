/*
 * Checks the square (30) and round (31) bar stock pages through PageDriver: their start texts,
 * list sizes and layout, the reset of input and result on a size change, the header selected by
 * the clear, and a typed result that lasts until a calculation. The table-driven tests loop over
 * stockPages, build a fresh PageDriver for each page and take the page's control names from
 * controlsOf.
 */
#include "page_checks.h"

#include <QGroupBox>

// The bar stock pages abcPage30 (square) and abcPage31 (round): a size change puts the input back
// to 1 and empties the result; the clear selects the list's header.

using namespace expected;

namespace {

// Holds only what differs between the two pages: the label object names, the size caption's
// expected text and the size list's item count.
struct StockPage {
    int number;
    QString sizeCaption, sizeCaptionText, sizeUnit, resultUnit;
    // Expected item count of the size list, compared with combo(c.size)->count(): 66 on page 30
    // and 100 on page 31.
    int sizes;
};

const StockPage stockPages[] = {
    {30, "Label164", "Сторона квадрата:", "Label165", "Label169", 66},
    {31, "Label170", "Диаметр круга:", "Label171", "Label175", 100},
};

TEST(BarStockPages, StartAsDesignedInTheirPlaces)
{
    for (const StockPage &page : stockPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        EXPECT_EQ(p.find<platform::RadioGroup>(c.mode)->title(), CalculateMisspelt);
        EXPECT_EQ(p.text(page.sizeCaption), page.sizeCaptionText);
        EXPECT_EQ(p.text(page.sizeUnit), Millimetres);
        EXPECT_EQ(p.combo(c.size)->count(), page.sizes);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), ComputeButton);
        // The result edit accepts typing, which the square-page test below relies on.
        EXPECT_FALSE(p.find<QLineEdit>(c.result)->isReadOnly());
        EXPECT_EQ(p.find(c.mode)->geometry(), QRect(24, 16, 321, 105));
        EXPECT_EQ(p.find(c.size)->geometry().topLeft(), QPoint(56, 160));
        EXPECT_EQ(p.find(page.sizeUnit)->pos(), QPoint(152, 165)); // on the list's text line
        EXPECT_EQ(p.find(c.input)->geometry().topLeft(), QPoint(200, 160));
        // The result's parent, its group box, has the same 321 by 105 size as the mode group, 192
        // pixels lower.
        EXPECT_EQ(p.find(c.result)->parentWidget()->geometry(), QRect(24, 208, 321, 105));
        EXPECT_EQ(p.find(c.calc)->geometry(), QRect(176, 328, 75, 25));
        EXPECT_EQ(p.find(c.clear)->geometry(), QRect(264, 328, 75, 25));
    }
}

TEST(BarStockPages, SizePickedOrTypedResetsTheInputAndTheResult)
{
    for (const StockPage &page : stockPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        // A first calculation must write some text, so the reset check that follows sees a result
        // emptied rather than one that was never filled.
        EXPECT_NE(calculate(p, c, 5, "5"), "");
        expectListChangePutsTheInputBack(p, c, c.size, 6, "7");
    }
}

TEST(BarStockPages, ClearSelectsTheHeader)
{
    for (const StockPage &page : stockPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        expectClearSelectsTheHeaderItem(p, c, {c.input, c.result, c.size});
    }
}

// Text typed into the square bar stock's result stays until the page writes it.
TEST(SquareBarStockPage, TypedResultStaysUntilTheNextCalculation)
{
    PageDriver p(30);
    // Item 63 of the square page's size list; typing into Edit59 writes into the result edit
    // itself.
    p.pick("ComboBox38", 63);
    p.type("Edit59", "заметка");
    EXPECT_EQ(p.text("Edit59"), "заметка");
    p.click("Button59");
    // The calculation overwrites the typed note with the mass of item 63.
    EXPECT_EQ(p.text("Edit59"), "254,34");
}

} // namespace
