#include "page_checks.h"

// The railway and crane rail pages abcPage32 and abcPage33: one list of types. A type change
// starts a new calculation; the clear selects the header item, which calculates to its text.

using namespace expected;

namespace {

// The rail pages with their design: the size caption, the labels that the mode change writes, the
// result box and the type list.
struct RailPage {
    int number;
    QString sizeCaption;
    ModeLabels labels;
    QString resultBox;
    QStringList firstItems;
    int items;
};

const RailPage railPages[] = {
    {32, "Label176", {"Label177", "Label178", "Label179", "Label180"}, "GroupBox32", {NotSelected, "Р-8"}, 11},
    {33, "Label181", {"Label182", "Label183", "Label184", "Label185"}, "GroupBox33", {NotSelected, "КР70"}, 6},
};

TEST(RailPages, StartAsDesigned)
{
    for (const RailPage &page : railPages) {
        const PageControls &c = controlsOf(page.number);
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->button(0)->text(), MassByLength);
        EXPECT_EQ(mode->button(1)->text(), LengthByMass);
        EXPECT_EQ(p.text(page.sizeCaption), "Тип:");
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.combo(c.size)->items().mid(0, 2), page.firstItems);
        EXPECT_EQ(p.combo(c.size)->count(), page.items);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(textsOf(p, page.labels), QStringList({LengthCaption, MetresUnit, MassCaption, KilogramsPluralUnit}));
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.resultBox));
        EXPECT_FALSE(p.find<QLineEdit>(c.result)->isReadOnly());
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), ComputeButton);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
    }
}

TEST(RailPages, FactorRows)
{
    const FactorRow rows[] = {
        {32, 1, "Р-8", "8,42", "0,11876"},     {32, 6, "Р-38", "38,416", "0,02603"},
        {32, 7, "Р-43", "44,653", "0,02239"},  {32, 8, "Р-50", "51,67", "0,01935"},
        {32, 10, "Р-75", "74,41", "0,01344"},  {33, 1, "КР70", "46,1", "0,02169"},
        {33, 4, "КР120", "113,47", "0,00881"}, {33, 5, "КР140", "141,7", "0,00706"},
    };
    for (const FactorRow &row : rows)
        expectFactorRow(row);
}

// With no type selected (none at start, or one typed over the list) the result is the header's
// text, as with the header item. Mended: nothing was written, so an earlier result could stay
// beside another type.
TEST(RailPages, NoValidTypeGivesTheHeaderText)
{
    for (const RailPage &page : railPages) {
        SCOPED_TRACE(page.number);
        PageDriver p(page.number);
        expectNoSizeGivesTheNoChoiceText(p, controlsOf(page.number), NotSelected, "Р-65");
    }
}

TEST(RailPages, TypeChangeStartsANewCalculation)
{
    for (const RailPage &page : railPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        for (int mode : {0, 1}) {
            resultFor(p, c, mode, 1, "3");
            WrittenTexts written(p, {c.size, c.input, c.result});
            p.pick(c.size, 2);
            EXPECT_EQ(written.order(), QStringList({c.size, c.input, c.result}));
            EXPECT_EQ(p.text(c.input), "1");
            EXPECT_EQ(p.text(c.result), "");
            EXPECT_EQ(p.find<platform::RadioGroup>(c.mode)->itemIndex(), mode);
            // Typing over the list is a change too.
            calculate(p, c, 2, "3");
            p.type(c.size, "К");
            EXPECT_EQ(p.text(c.input), "1");
            EXPECT_EQ(p.text(c.result), "");
        }
    }
}

TEST(RailPages, ClearSelectsTheHeaderItem)
{
    for (const RailPage &page : railPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        expectClearSelectsTheHeaderItem(p, c, {c.size, c.input, c.result});
    }
}

TEST(RailPages, ModeChangeClearsBeforeItsCaptions)
{
    for (const RailPage &page : railPages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        calculate(p, c, 4, "2");
        expectModeChangeSwapsTheCaptions(p, c, page.labels, LengthCaption, MetresUnit, Cleared::BeforeTheCaptions);
        EXPECT_EQ(p.combo(c.size)->itemIndex(), 0);
    }
}

TEST(RailPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBox)
{
    const struct {
        int page;
        QString validResult;
    } pages[] = {{32, "8,42"}, {33, "46,1"}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        PageDriver p(page.page);
        expectBadInputsKeepTheResult(p, controlsOf(page.page), {.mode = 0, .size = 1}, page.validResult, "1e4932");
    }
}

} // namespace
