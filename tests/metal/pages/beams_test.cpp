/*
 * Tests the beam pages with one fixed list (1, 4, 5) and the series beam page 3. StartAsDesigned
 * compares each page's captions and list with a table row. An overflow test runs on page 5. The
 * SeriesBeamPage fixture builds page 3 from an explicit metal::PageEntry. Its tests check that
 * choosing a series in RadioGroup3 refills ComboBox3 with that series' sizes behind a header item,
 * sends the series' status text to the host, puts the input back to 1 and empties the result, and
 * keeps the mode.
 */
#include "page_checks.h"

#include <metal/pages/beams.h>

using namespace expected;

namespace {

// The beam pages with one fixed list (abcPage2 is the pattern's own page).
struct BeamPage {
    // The expected mode caption, the object name of the size caption label and its text, the
    // list's shown text and item count, and the calculate button's caption.
    int number;
    QString modeCaption, sizeCaptionLabel, sizeCaption, sizeText;
    int items;
    QString calcCaption;
};

TEST(BeamPages, StartAsDesigned)
{
    // Page 1 keeps the misspelt mode caption and the NotSelected text. Pages 4 and 5 use Calculate
    // and NoSelection, so each row carries its own texts.
    const BeamPage pages[] = {
        {1, CalculateMisspelt, "Label6", BrandCaption, NotSelected, 11, ComputeButton},
        {4, Calculate, "Label17", BeamNumberCaption, NoSelection, 24, CalcButton},
        {5, Calculate, "Label22", BeamNumberCaption, NoSelection, 36, CalcButton},
    };
    for (const BeamPage &b : pages) {
        SCOPED_TRACE(b.number);
        const PageControls &c = controlsOf(b.number);
        PageDriver p(b.number);
        EXPECT_EQ(p.page->objectName(), QString("abcPage%1").arg(b.number));
        EXPECT_EQ(p.find<platform::RadioGroup>(c.mode)->title(), b.modeCaption);
        EXPECT_EQ(p.text(b.sizeCaptionLabel), b.sizeCaption);
        EXPECT_EQ(p.text(c.size), b.sizeText);
        EXPECT_EQ(p.combo(c.size)->count(), b.items);
        // Item 0 is the header on every page, even where the list shows NoSelection instead.
        EXPECT_EQ(p.combo(c.size)->itemText(0), NotSelected);
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), b.calcCaption);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
    }
}

TEST(BeamPages, BigFactorsOverflowTheExtendedRange)
{
    PageDriver p(5);
    // Item 35 is the last of page 5's 36 items. The first click calculates with the start input
    // and gives the 314,5 checked below.
    p.pick("ComboBox5", 35);
    p.click("Button10");
    p.type("Edit9", "1e4930");
    p.click("Button10");
    // The overflowing second click leaves the first click's result in place and shows exactly one
    // error box.
    EXPECT_EQ(p.text("Edit10"), "314,5");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].text, "Floating point overflow.");
}

// The series beam page abcPage3.
struct SeriesBeamPage : testing::Test {
    // The entry supplies number 3, a status text and the builder. As the catalog test also shows,
    // page 3 composes its own status text from the series rather than showing this one.
    PageDriver p{metal::PageEntry{3, "the frame's text for the page", metal::seriesBeamPage}};
    platform::RadioGroup *series() const { return p.find<platform::RadioGroup>("RadioGroup3"); }
};

// Sizes per series, indexed like Series. The list holds one more item, its header: series 0 gives
// the 30 items checked at start.
const int seriesSizes[] = {29, 15, 4, 9, 34};

TEST_F(SeriesBeamPage, StartsWithTheFirstSeries)
{
    EXPECT_EQ(series()->title(), SeriesGroupCaption);
    ASSERT_EQ(series()->count(), 5);
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(series()->button(s)->text(), Series[s]);
    EXPECT_EQ(series()->itemIndex(), 0);
    EXPECT_EQ(p.find<platform::RadioGroup>("RadioGroup4")->title(), Calculate);
    EXPECT_EQ(p.text("Label12"), BeamNumberCaption);
    EXPECT_EQ(p.text("ComboBox3"), NoSelection);
    EXPECT_EQ(p.combo("ComboBox3")->count(), 30);
    // The header item is present but nothing is selected.
    EXPECT_EQ(p.combo("ComboBox3")->itemIndex(), -1);
    EXPECT_EQ(p.page->statusText(), SeriesStatus[0]);
    // The series group stands beside the mode group, both above the size list.
    const QRect group = p.find("RadioGroup3")->geometry();
    const QRect mode = p.find("RadioGroup4")->geometry();
    EXPECT_LT(group.right(), mode.left());
    EXPECT_LT(group.bottom(), p.find("Label12")->y());
    EXPECT_LT(mode.bottom(), p.find("Label12")->y());
}

TEST_F(SeriesBeamPage, SeriesChangeRefillsTheListNamesTheSeriesAndClears)
{
    // The order ends on series 0, so every step, including the last one from 4 back to 0, is a
    // real change. That gives the five info texts counted at the end.
    for (int s : {1, 2, 3, 4, 0}) {
        SCOPED_TRACE(s);
        // A calculation before each change, so the cleared input and result are visible
        // afterwards.
        p.pick("ComboBox3", 1);
        p.type("Edit5", "3");
        p.click("Button7");
        p.choose("RadioGroup3", s);
        EXPECT_EQ(p.host.infoTexts.last(), SeriesStatus[s]);
        EXPECT_EQ(p.page->statusText(), SeriesStatus[s]);
        EXPECT_EQ(p.combo("ComboBox3")->count(), seriesSizes[s] + 1);
        EXPECT_EQ(p.combo("ComboBox3")->itemText(0), NotSelected);
        EXPECT_EQ(p.combo("ComboBox3")->itemIndex(), -1);
        EXPECT_EQ(p.text("ComboBox3"), NoSelection);
        EXPECT_EQ(p.text("Edit5"), "1");
        EXPECT_EQ(p.text("Edit6"), "");
        // The position went with the old series.
        p.click("Button7");
        // The refilled list selects nothing, so the calculation writes the no-choice text.
        EXPECT_EQ(p.text("Edit6"), NoSelection);
    }
    // One info text per series change. Building the page sends none.
    EXPECT_EQ(p.host.infoTexts.size(), 5);
}

TEST_F(SeriesBeamPage, SeriesChangeKeepsTheMode)
{
    // By-mass mode is chosen before the series change. 0,04202 is the value that calculation_test
    // expects for series 4, item 17, by mass, input 1.
    p.choose("RadioGroup4", 1);
    p.choose("RadioGroup3", 4);
    EXPECT_EQ(p.find<platform::RadioGroup>("RadioGroup4")->itemIndex(), 1);
    EXPECT_EQ(p.text("Label13"), MassCaption);
    p.pick("ComboBox3", 17);
    p.click("Button7");
    EXPECT_EQ(p.text("Edit6"), "0,04202");
}

TEST_F(SeriesBeamPage, OnePositionIsAnotherBeamInEachSeries)
{
    QStringList results;
    // The same position 1 with the start input gives a different mass per metre in each series.
    for (int s = 0; s < 5; ++s) {
        p.choose("RadioGroup3", s);
        p.pick("ComboBox3", 1);
        p.click("Button7");
        results << p.text("Edit6");
    }
    EXPECT_EQ(results, QStringList({"21,3", "30,6", "26,7", "28,5", "41,4"}));
}

} // namespace
