/*
 * Tests the channel pages 13, 15, 16 and 17: their start captions, list sizes and button layout
 * from a table, a sloped channel in both modes, equal results from the sloped and the parallel
 * lists, and pages that calculate only from their own controls.
 */
#include "page_checks.h"

using namespace expected;

namespace {

// Per page: the object name of the size caption label, the list's item count and the object names
// of the result group box and its unit label.
struct ChannelPage {
    int number;
    QString sizeCaption;
    int items;
    QString resultBox, resultUnit;
};

TEST(ChannelPages, StartAsDesigned)
{
    const ChannelPage pages[] = {
        {13, "Label67", 23, "GroupBox13", "Label71"},
        {15, "Label72", 23, "GroupBox14", "Label76"},
        {16, "Label77", 5, "GroupBox15", "Label81"},
        {17, "Label82", 11, "GroupBox16", "Label86"},
    };
    for (const ChannelPage &page : pages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->geometry(), QRect(16, 16, 321, 105));
        EXPECT_EQ(p.text(page.sizeCaption), ChannelNumberCaption);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->count(), page.items);
        EXPECT_EQ(p.combo(c.size)->itemText(0), NotSelected);
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
        // The result edit sits inside the page's own result group box.
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.resultBox));
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButton);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
        EXPECT_EQ(p.find(c.calc)->geometry(), QRect(152, 328, 75, 25));
        EXPECT_EQ(p.find(c.clear)->geometry(), QRect(248, 328, 75, 25));
    }
}

TEST(ChannelPages, SlopedChannelOfTwoMetres)
{
    PageDriver p(13);
    p.pick("ComboBox14", 1);
    p.type("Edit25", "2");
    p.click("Button27");
    // Item 1 weighs 4,84 kg per metre, so 2 m gives 9,68 and 2 kg gives 2 / 4,84 = 0,41322 m.
    EXPECT_EQ(p.text("Edit26"), "9,68");
    p.choose("RadioGroup14", 1);
    // The input is typed again, so the second result does not depend on what the mode change left
    // in it.
    p.type("Edit25", "2");
    p.click("Button27");
    EXPECT_EQ(p.text("Edit26"), "0,41322");
}

TEST(ChannelPages, SlopedAndParallelChannelsWeighAlike)
{
    PageDriver sloped(13), parallel(15);
    for (int mode : {0, 1}) {
        sloped.choose("RadioGroup14", mode);
        parallel.choose("RadioGroup15", mode);
        // Positions spread over the 23 items of both lists, tested in each mode.
        for (int position : {1, 7, 15, 22}) {
            sloped.pick("ComboBox14", position);
            parallel.pick("ComboBox15", position);
            sloped.type("Edit25", "3,5");
            parallel.type("Edit27", "3,5");
            sloped.click("Button27");
            parallel.click("Button29");
            EXPECT_EQ(sloped.text("Edit26"), parallel.text("Edit28")) << position;
            // Also rules out both pages agreeing only because both wrote the no-choice text.
            EXPECT_NE(sloped.text("Edit26"), NoSelection);
        }
    }
}

TEST(ChannelPages, EachPageCalculatesFromItsOwnControls)
{
    PageDriver sloped(13), automotive(16);
    // A selection on page 13 gives page 16 no size, so page 16's calculation writes the no-choice
    // text.
    sloped.pick("ComboBox14", 3);
    automotive.click("Button31");
    EXPECT_EQ(automotive.text("Edit30"), NoSelection);
}

} // namespace
