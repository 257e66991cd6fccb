/*
 * Tests the three angle pages 18, 22 and 23. Each test drives a page through PageDriver, with
 * control names from controlsOf or spelled out. The shared tests loop over all three pages and
 * check the initial captions and lists, the result after a new size is picked without a thickness,
 * and sample products. The page-specific tests check how a size or width change treats the
 * thickness list, its shown text and the result.
 */
#include "page_checks.h"

// The angle pages: two lists, a width (or size) and a flange thickness.

using namespace expected;

namespace {

// Page numbers of the three angle pages, used by the tests that loop over all of them.
const int anglePages[] = {18, 22, 23};

// Page 18 shows NoSelection as its no-choice result, while 22 and 23 show NotSelected.
QString noChoiceOf(int page) { return page == 18 ? NoSelection : NotSelected; }

TEST(AnglePages, StartAsDesigned)
{
    // The page-specific label names and the number of sizes in each size list: 24, 24 and 10.
    const struct {
        int page;
        QString sizeCaption, subSizeCaption, resultUnit;
        int sizes;
    } pages[] = {
        {18, "Label88", "Label87", "Label92", 24},
        {22, "Label111", "Label112", "Label116", 24},
        {23, "Label117", "Label118", "Label122", 10},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        EXPECT_EQ(p.find<platform::RadioGroup>(c.mode)->title(), CalculateMisspelt);
        EXPECT_EQ(p.text(page.sizeCaption), FlangeWidthCaption);
        EXPECT_EQ(p.text(page.subSizeCaption), FlangeThicknessCaption);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->count(), page.sizes);
        // The list shows NotSelected as text while no item is selected (index -1).
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(p.text(c.subSize), NotSelected);
        EXPECT_EQ(p.combo(c.subSize)->items(), QStringList({NotSelected}));
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
        EXPECT_EQ(p.find(c.size)->pos(), QPoint(24, 144));
        EXPECT_EQ(p.find(c.subSize)->pos(), QPoint(208, 144));
        EXPECT_EQ(p.find(c.result)->parentWidget()->geometry(), QRect(32, 224, 321, 97));
    }
}

// Another size chosen, its thickness not yet: the result is the page's no-choice text, not the
// result of the size before (mended: nothing was written).
TEST(AnglePages, AnotherSizeWithoutThicknessGivesTheNoChoiceText)
{
    for (int page : anglePages) {
        SCOPED_TRACE(page);
        const PageControls &c = controlsOf(page);
        PageDriver p(page);
        // A full calculation with another size gives a real result first, and it must differ from
        // the no-choice text, so the check below proves that the result was replaced.
        EXPECT_NE(calculate(p, c, c.firstSize + 1, "1", c.firstSubSize), noChoiceOf(page));
        p.pick(c.size, c.firstSize);
        // Both modes, with the input "abc", give the no-choice text, and no message box appears.
        for (int mode : {0, 1}) {
            p.choose(c.mode, mode);
            p.type(c.input, "abc");
            p.click(c.calc);
            EXPECT_EQ(p.text(c.result), noChoiceOf(page));
        }
        EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    }
}

TEST(AnglePages, ProductsOfOtherInputs)
{
    const Product products[] = {
        {18, 0, 23, 7, "2", "257,02"},
        {18, 0, 11, 0, "10", "48,7"},
        {23, 0, 6, 3, "2", "11,86"},
        {22, 1, 1, 1, "2", "2,1978"},
    };
    // Each product is checked by expectProduct.
    for (const Product &product : products)
        expectProduct(product);
}

TEST(EqualAnglePage, WidthChangeEmptiesTheResultAndTheThicknessList)
{
    const PageControls &c = controlsOf(18);
    PageDriver p(18);
    // Item 23, the last of the 24 widths, is 250.
    EXPECT_EQ(p.combo("ComboBox19")->itemText(23), "250");
    EXPECT_EQ(calculate(p, c, 2, "1", 0), "1,27");
    EXPECT_EQ(p.combo("ComboBox18")->items(), QStringList({"3"}));
    // Picking 250 empties the result and the thickness text, and refills the thickness list with 8
    // items, starting at 16.
    p.pick("ComboBox19", 23);
    EXPECT_EQ(p.text("Edit34"), "");
    EXPECT_EQ(p.text("ComboBox18"), "");
    EXPECT_EQ(p.combo("ComboBox18")->itemIndex(), -1);
    EXPECT_EQ(p.combo("ComboBox18")->count(), 8);
    EXPECT_EQ(p.combo("ComboBox18")->itemText(0), "16");
}

TEST(EqualAnglePage, TypingAWidthEmptiesTheResultButKeepsTheThicknesses)
{
    PageDriver p(18);
    EXPECT_EQ(calculate(p, controlsOf(18), 15, "1", 0), "10,06");
    // Typing a width instead of picking one empties the result but keeps size 15's seven
    // thicknesses, and shows the first of them.
    p.type("ComboBox19", "90");
    EXPECT_EQ(p.text("Edit34"), "");
    EXPECT_EQ(p.combo("ComboBox18")->count(), 7);
    EXPECT_EQ(p.text("ComboBox18"), p.combo("ComboBox18")->itemText(0));
}

TEST(EqualAnglePage, ModeChangeClearsFirst)
{
    PageDriver p(18);
    calculate(p, controlsOf(18), 0, "5", 1);
    // Switching to mode 1 resets the input to 1, empties the result and changes the unit to
    // metres; Button35 then gives 0,869.
    p.choose("RadioGroup18", 1);
    EXPECT_EQ(p.text("Edit33"), "1");
    EXPECT_EQ(p.text("Edit34"), "");
    EXPECT_EQ(p.text("Label92"), MetresUnit);
    p.click("Button35");
    EXPECT_EQ(p.text("Edit34"), "0,869");
}

TEST(UnequalAnglePage, SizeChoiceKeepsTheShownThicknessAndTheResult)
{
    PageDriver p(22);
    EXPECT_EQ(calculate(p, controlsOf(22), 9, "1", 4), "6,03");
    // Picking size 11 keeps the shown thickness 8, even though the new list holds only NoSelection
    // and 5, with no selection. The result 6,03 also stays.
    p.pick("ComboBox26", 11);
    EXPECT_EQ(p.text("ComboBox27"), "8");
    EXPECT_EQ(p.combo("ComboBox27")->itemIndex(), -1);
    EXPECT_EQ(p.combo("ComboBox27")->items(), QStringList({NoSelection, "5"}));
    EXPECT_EQ(p.text("Edit42"), "6,03");
    // The size header brings no thicknesses.
    p.pick("ComboBox26", 0);
    EXPECT_EQ(p.combo("ComboBox27")->items(), QStringList({NoSelection, "5"}));
}

TEST(BentAnglePage, SizeChoiceShowsTheFirstThicknessItem)
{
    PageDriver p(23);
    // Picking size 3 leaves the thickness text NotSelected, even though the list's first item is
    // NoSelection.
    p.pick("ComboBox28", 3);
    EXPECT_EQ(p.text("ComboBox29"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox29")->itemIndex(), -1);
    EXPECT_EQ(p.combo("ComboBox29")->items(), QStringList({NoSelection, "3", "4"}));
    p.pick("ComboBox29", 2);
    // After thickness 2 was picked, changing the size shows NoSelection and refills the list for
    // size 9.
    p.pick("ComboBox28", 9);
    EXPECT_EQ(p.text("ComboBox29"), NoSelection);
    EXPECT_EQ(p.combo("ComboBox29")->items(), QStringList({NoSelection, "4"}));
    // The size header selects the first thickness item and brings no thicknesses.
    p.pick("ComboBox28", 0);
    EXPECT_EQ(p.combo("ComboBox29")->itemIndex(), 0);
    EXPECT_EQ(p.combo("ComboBox29")->items(), QStringList({NoSelection, "4"}));
}

TEST(BentAnglePage, SingleThicknessSizes)
{
    PageDriver p(23);
    // Sizes 1, 5 and 9 each list one thickness after the NoSelection item, so the count is 2.
    for (int size : {1, 5, 9}) {
        p.pick("ComboBox28", size);
        EXPECT_EQ(p.combo("ComboBox29")->count(), 2) << size;
    }
}

} // namespace
