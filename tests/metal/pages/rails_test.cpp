#include "product_checks.h"
#include "texts.h"

// The railway and crane rail pages abcPage32 and abcPage33: one list of types. A type change
// starts a new calculation; the clear selects the header item, which calculates to its text.

using namespace expected;

namespace {

const PageControls railway = {32, "RadioGroup31", "ComboBox40", "", "Edit62", "Edit63", "Button63", "Button64"};
const PageControls crane = {33, "RadioGroup32", "ComboBox41", "", "Edit64", "Edit65", "Button65", "Button66"};
const PageControls railPages[] = {railway, crane};

TEST(RailPages, StartAsDesigned)
{
    const struct {
        PageControls c;
        QString sizeCaption, inputCaption, inputUnit, resultBox, resultCaption, resultUnit;
        QStringList firstItems;
        int items;
    } pages[] = {
        {railway, "Label176", "Label177", "Label178", "GroupBox32", "Label179", "Label180", {NotSelected, "Р-8"}, 11},
        {crane, "Label181", "Label182", "Label183", "GroupBox33", "Label184", "Label185", {NotSelected, "КР70"}, 6},
    };
    for (const auto &page : pages) {
        const PageControls &c = page.c;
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
        EXPECT_EQ(p.text(page.inputCaption), LengthCaption);
        EXPECT_EQ(p.text(page.inputUnit), MetresUnit);
        EXPECT_EQ(p.text(page.resultCaption), MassCaption);
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.resultBox));
        EXPECT_FALSE(p.find<QLineEdit>(c.result)->isReadOnly());
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), ComputeButton);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
    }
}

TEST(RailPages, FactorRows)
{
    const FactorRow rows[] = {
        {32, 1, -1, "Р-8", "8,42", "0,11876"},     {32, 6, -1, "Р-38", "38,416", "0,02603"},
        {32, 7, -1, "Р-43", "44,653", "0,02239"},  {32, 8, -1, "Р-50", "51,67", "0,01935"},
        {32, 10, -1, "Р-75", "74,41", "0,01344"},  {33, 1, -1, "КР70", "46,1", "0,02169"},
        {33, 4, -1, "КР120", "113,47", "0,00881"}, {33, 5, -1, "КР140", "141,7", "0,00706"},
    };
    for (const FactorRow &row : rows) {
        SCOPED_TRACE(row.item.toStdString());
        expectFactorRow(row.page == 32 ? railway : crane, row);
    }
}

// With no type selected (none at start, or one typed over the list) the result is the header's
// text, as with the header item. Mended: nothing was written, so an earlier result could stay
// beside another type.
TEST(RailPages, NoValidTypeGivesTheHeaderText)
{
    for (const PageControls &c : railPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        expectNoSizeGivesTheNoChoiceText(p, c, NotSelected, "Р-65");
    }
}

TEST(RailPages, TypeChangeStartsANewCalculation)
{
    for (const PageControls &c : railPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        for (int mode : {0, 1}) {
            resultFor(p, c, mode, 1, "3");
            WrittenTexts written(p, {c.size, c.input, c.result});
            p.pick(c.size, 2);
            EXPECT_EQ(written.order, QStringList({c.size, c.input, c.result}));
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
    for (const PageControls &c : railPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        expectClearSelectsTheHeaderItem(p, c);
    }
}

TEST(RailPages, ModeChangeClearsBeforeItsCaptions)
{
    const struct {
        PageControls c;
        ModeLabels labels;
    } pages[] = {
        {railway, {"Label177", "Label178", "Label179", "Label180"}},
        {crane, {"Label182", "Label183", "Label184", "Label185"}},
    };
    for (const auto &page : pages) {
        SCOPED_TRACE(page.c.number);
        PageDriver p(page.c.number);
        calculate(p, page.c, 4, "2");
        expectModeChangeClearsBeforeItsCaptions(p, page.c, page.labels, LengthCaption, MetresUnit);
        EXPECT_EQ(p.combo(page.c.size)->itemIndex(), 0);
    }
}

TEST(RailPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBox)
{
    for (const PageControls &c : railPages) {
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        calculate(p, c, 1, "1");
        expectErrorsKeepTheResult(p, c, "1e4932");
    }
}

} // namespace
