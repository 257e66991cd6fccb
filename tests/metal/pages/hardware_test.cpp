/*
 * Tests the nails page 28 and the nut pages 49 and 50, which give mass from a piece count or a
 * count from mass. Names that differ from page to page come from controlsOf and the captions
 * table. The shared page_checks helpers (resultFor, expectFactorRow, WrittenTexts and others)
 * drive a PageDriver the way a user would. The nails page has a second list, ComboBox36, which
 * each diameter choice refills with that diameter's lengths. A thread choice on a nut page clears
 * any nails page registered in the same host's pages, building it first if it is not built yet.
 */
#include "page_checks.h"

// The nails page abcPage28 (a diameter and a length) and the steel and brass nut pages abcPage49
// and abcPage50 (a thread diameter), all counting pieces. The nut pages' lists raise the nails
// page's diameter change.

using namespace expected;

namespace {

// Input unit of the count mode; the mode-swap check expects it to move between the label pairs.
const QString PiecesWord = "штук";

// Controls of page 28, shared by the nails tests and the NailsBesideNuts fixture.
const PageControls &nails = controlsOf(28);
const int nutPages[] = {49, 50};

// Names outside PageControls. The labels run input caption, input unit, result caption, result
// unit, the order in which textsOf returns their texts.
struct Captions {
    int page;
    QString sizeCaption;
    ModeLabels labels;
    QString resultBox;
};

const Captions captions[] = {
    {28, "Label155", {"Label156", "Label152", "Label153", "Label154"}, "GroupBox28"},
    {49, "Label296", {"Label298", "Label299", "Label300", "Label301"}, "GroupBox48"},
    {50, "Label306", {"Label307", "Label308", "Label309", "Label310"}, "GroupBox50"},
};

TEST(CountPages, StartAsDesigned)
{
    for (const Captions &page : captions) {
        const PageControls &c = controlsOf(page.page);
        SCOPED_TRACE(c.number);
        // Nails and nuts differ in their list texts and lengths. The nails list has 13 entries,
        // item 0 the header and 1 to 12 running "1,2" to "8,0". A nut list has 15, running "8,0"
        // to "48,0".
        const bool isNails = c.number == 28;
        PageDriver p(c.number);
        auto *mode = p.find<platform::RadioGroup>(c.mode);
        EXPECT_EQ(mode->title(), CalculateMisspelt);
        EXPECT_EQ(mode->button(0)->text(), MassByCount);
        EXPECT_EQ(mode->button(1)->text(), CountByMass);
        EXPECT_EQ(p.text(page.sizeCaption), isNails ? "Диаметр, мм." : "Диаметр резьбы, мм.");
        EXPECT_EQ(p.text(c.size), isNails ? NotSelected : YourChoice);
        // Item 0 is only the header text: at start no item is chosen, so the index is -1.
        EXPECT_EQ(p.combo(c.size)->itemIndex(), -1);
        EXPECT_EQ(p.combo(c.size)->count(), isNails ? 13 : 15);
        EXPECT_EQ(p.combo(c.size)->itemText(0), NotSelected);
        EXPECT_EQ(p.combo(c.size)->itemText(1), isNails ? "1,2" : "8,0");
        EXPECT_EQ(p.combo(c.size)->itemText(isNails ? 12 : 14), isNails ? "8,0" : "48,0");
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(textsOf(p, page.labels), QStringList({CountCaption, PiecesWord, MassBlankCaption,
                                                        isNails ? KilogramsPluralUnit : KilogramsUnit}));
        EXPECT_EQ(p.find(c.result)->parentWidget(), p.find(page.resultBox));
        EXPECT_TRUE(p.find<QLineEdit>(c.result)->isReadOnly());
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButton);
        EXPECT_EQ(p.find<QPushButton>(c.clear)->text(), ClearButton);
    }
    // The length list stays empty until a diameter is picked.
    PageDriver p(28);
    EXPECT_EQ(p.text("Label157"), "Длина, мм");
    EXPECT_EQ(p.text("ComboBox36"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox36")->count(), 0);
}

TEST(CountPages, ModeChangeClearsBeforeItsCaptions)
{
    for (const Captions &page : captions) {
        const PageControls &c = controlsOf(page.page);
        SCOPED_TRACE(c.number);
        PageDriver p(c.number);
        // Mode 0, size item 2, input "3". The second-list item 1 is passed only where the page has
        // one (nails); otherwise -1.
        resultFor(p, c, 0, 2, "3", c.subSize.isEmpty() ? -1 : 1);
        // On these pages the clear happens before the caption swap, as Cleared::BeforeTheCaptions
        // tells the check.
        expectModeChangeSwapsTheCaptions(p, c, page.labels, CountCaption, PiecesWord, Cleared::BeforeTheCaptions);
        // The sizes chosen before stay selected.
        p.click(c.calc);
        // A calculation after the mode change gives a number, not NoSelection, so the earlier list
        // choices still count.
        EXPECT_NE(p.text(c.result), NoSelection);
    }
}

TEST(CountPages, ClearKeepsTheChosenSizes)
{
    for (int page : {28, 49, 50}) {
        SCOPED_TRACE(page);
        const PageControls &c = controlsOf(page);
        PageDriver p(page);
        const bool isNails = page == 28;
        // Result for a count of 1. The clear resets the input to "1", so getting this same text
        // again proves that the sizes survived the clear.
        const QString forOne = resultFor(p, c, 0, 3, "1", isNails ? 2 : -1);
        p.type(c.input, "7");
        p.click(c.calc);
        // The nails diameter list shows its clear text already: the diameter change cleared it.
        const QStringList order =
            isNails ? QStringList{c.subSize, c.input, c.result} : QStringList{c.size, c.input, c.result};
        // Records writes to the listed controls from here on; order() must match the expected
        // sequence.
        WrittenTexts written(p, order);
        p.click(c.clear);
        EXPECT_EQ(written.order(), order);
        EXPECT_EQ(p.text(c.size), isNails ? NotSelected : YourChoice);
        if (isNails) {
            EXPECT_EQ(p.text(c.subSize), NotSelected);
        }
        EXPECT_EQ(p.text(c.input), "1");
        EXPECT_EQ(p.text(c.result), "");
        p.click(c.calc);
        EXPECT_EQ(p.text(c.result), forOne);
    }
}

TEST(CountPages, InputThatIsNoNumberOrOverflowsShowsTheErrorBox)
{
    const struct {
        int page;
        QString validResult;
    } pages[] = {{28, "5464,48"}, {49, "472,5"}, {50, "1328,02124833997"}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const PageControls &c = controlsOf(page.page);
        PageDriver p(page.page);
        // Nails per kilogram of the thinnest nail, and thousands of steel nuts.
        expectBadInputsKeepTheResult(p, c, {.mode = 1, .size = 1, .subSize = c.subSize.isEmpty() ? -1 : 1},
                                     page.validResult, "1e4930");
    }
}

TEST(NailsPage, FactorRows)
{
    // Each row gives page, diameter item and text, length item and text, the mass of one piece,
    // and its reverse. For example 1 / 0,000183 = 5464,48 pieces per kg.
    const FactorRow rows[] = {
        {28, 1, "1,2", 1, "20", "0,000183", "5464,48"}, {28, 1, "1,2", 2, "25", "0,000219", "4566,21"},
        {28, 2, "1,4", 2, "32", "0,000385", "2597,4"},  {28, 4, "1,8", 4, "60", "0,00116", "862,07"},
        {28, 8, "3,5", 1, "90", "0,0066", "151,52"},    {28, 11, "6,0", 2, "200", "0,0431", "23,2"},
        {28, 12, "8,0", 1, "250", "0,0962", "10,4"},
    };
    for (const FactorRow &row : rows)
        expectFactorRow(row);
}

TEST(NailsPage, ProductsOfOtherInputs)
{
    PageDriver p(28);
    // Diameter item 4 is 1,8. Its length item 3 is "50", since item 0 of the length list is the
    // no-selection text. 1000 pieces give 0,967 kg, so one piece weighs 0,000967.
    EXPECT_EQ(resultFor(p, nails, 0, 4, "1000", 3), "0,967");
    // Mode 1 with 1 kg returns the reverse factor of 3,5 × 90 unchanged: 151,52.
    EXPECT_EQ(resultFor(p, nails, 1, 8, "1", 1), "151,52");
    EXPECT_EQ(resultFor(p, nails, 1, 10, "2,5", 2), "114,15");
}

TEST(NailsPage, DiameterOffersItsLengthsWithNoneSelected)
{
    const struct {
        int diameter;
        QStringList lengths;
    } cases[] = {
        {1, {"20", "25"}},
        {4, {"32", "40", "50", "60"}},
        {8, {"90"}},
        {12, {"250"}},
    };
    PageDriver p(28);
    for (const auto &diameter : cases) {
        SCOPED_TRACE(diameter.diameter);
        p.pick("ComboBox35", diameter.diameter);
        // The refilled list always starts with the no-selection text, then that diameter's
        // lengths.
        EXPECT_EQ(p.combo("ComboBox36")->items(), QStringList({NoSelection}) + diameter.lengths);
        EXPECT_EQ(p.combo("ComboBox36")->itemIndex(), -1);
        // Button56 calculates and Edit55 shows the result. With no length chosen the result is the
        // no-choice text.
        p.click("Button56");
        EXPECT_EQ(p.text("Edit55"), NoSelection);
    }
}

TEST(NailsPage, DiameterChangeClearsThePageFirst)
{
    PageDriver p(28);
    for (int mode : {0, 1}) {
        SCOPED_TRACE(mode);
        resultFor(p, nails, mode, 5, "3", 2);
        WrittenTexts written(p, {"ComboBox35", "ComboBox36", "Edit54", "Edit55"});
        // Picking diameter 6 must clear the whole page before its lengths are refilled.
        p.pick("ComboBox35", 6);
        // The clear comes first; the refill of the lengths after it keeps their list's text.
        EXPECT_EQ(written.order().mid(0, 4), QStringList({"ComboBox35", "ComboBox36", "Edit54", "Edit55"}));
        EXPECT_EQ(p.text("ComboBox35"), NotSelected);
        EXPECT_EQ(p.text("ComboBox36"), NotSelected);
        EXPECT_EQ(p.text("Edit54"), "1");
        EXPECT_EQ(p.text("Edit55"), "");
        // The diameter's index stays 6 while its text shows NotSelected, so the clear writes texts
        // only.
        EXPECT_EQ(p.combo("ComboBox35")->itemIndex(), 6);
        EXPECT_EQ(p.combo("ComboBox36")->items(), QStringList({NoSelection, "50", "60"}));
    }
    // The header and a typed diameter clear the page (the typed text gives way to the clear text)
    // but bring no lengths.
    for (const bool typed : {false, true}) {
        SCOPED_TRACE(typed ? "typed" : "header");
        resultFor(p, nails, 0, 6, "3", 1);
        if (typed)
            p.type("ComboBox35", "3,0");
        else
            p.pick("ComboBox35", 0);
        EXPECT_EQ(p.text("ComboBox35"), NotSelected);
        EXPECT_EQ(p.text("Edit54"), "1");
        EXPECT_EQ(p.text("Edit55"), "");
        // The lengths are still those of diameter 6 from the first loop: neither the header nor
        // typed text refills them.
        EXPECT_EQ(p.combo("ComboBox36")->items(), QStringList({NoSelection, "50", "60"}));
    }
}

TEST(NailsPage, LengthChangeResetsTheCountThenTheResult)
{
    PageDriver p(28);
    resultFor(p, nails, 0, 2, "5", 1);
    // Edit54 is the count and Edit55 the result; a length change resets the count to "1" before
    // blanking the result.
    WrittenTexts written(p, {"Edit54", "Edit55"});
    p.pick("ComboBox36", 3);
    EXPECT_EQ(written.order(), QStringList({"Edit54", "Edit55"}));
    EXPECT_EQ(p.text("Edit54"), "1");
    EXPECT_EQ(p.text("Edit55"), "");
    resultFor(p, nails, 0, 2, "5", 1);
    // Typing into the length list counts as a length change too.
    p.type("ComboBox36", "3");
    EXPECT_EQ(p.text("Edit54"), "1");
    EXPECT_EQ(p.text("Edit55"), "");
}

// No diameter (none at start, the header, a typed one) gives the no-choice text without reading
// the count. Mended: nothing was written.
TEST(NailsPage, NoDiameterGivesTheNoChoiceText)
{
    PageDriver p(28);
    expectNoSizeGivesTheNoChoiceText(p, nails, NoSelection, "2,0", 1);
}

TEST(NutPages, FactorRows)
{
    // Rows for the nut pages carry no length. From the third row on, the reverse is the full
    // quotient: 1 / 0,006257 = 159,821000479463.
    const FactorRow rows[] = {
        // The first two steel reverse factors are the rounded ones the table holds.
        {49, 1, "8,0", "0,002116", "472,5"},
        {49, 2, "10,0", "0,003416", "292,7"},
        {49, 3, "12,0", "0,006257", "159,821000479463"},
        {49, 14, "48,0", "0,448428", "2,23001239886894"},
        {50, 1, "8,0", "0,000753", "1328,02124833997"},
        {50, 8, "22,0", "0,01215", "82,3045267489712"},
        {50, 14, "48,0", "0,15964", "6,26409421197695"},
    };
    for (const FactorRow &row : rows)
        expectFactorRow(row);
}

TEST(NutPages, ProductsOfOtherInputs)
{
    const PageControls &steelNuts = controlsOf(49), &brassNuts = controlsOf(50);
    PageDriver steel(49), brass(50);
    // 1000 × 0,448428 = 448,428 for thread item 14. A count of 0 gives "0", and a negative count
    // is not refused: -2 brass nuts give -0,061976.
    EXPECT_EQ(resultFor(steel, steelNuts, 0, 14, "1000"), "448,428");
    EXPECT_EQ(resultFor(steel, steelNuts, 0, 1, "0"), "0");
    EXPECT_EQ(resultFor(brass, brassNuts, 0, 11, "-2"), "-0,061976");
    EXPECT_EQ(resultFor(brass, brassNuts, 1, 4, "0,5"), "162,919517758227");
}

TEST(NutPages, NoThreadGivesTheNoChoiceText)
{
    for (int page : nutPages) {
        SCOPED_TRACE(page);
        PageDriver p(page);
        expectNoSizeGivesTheNoChoiceText(p, controlsOf(page), NoSelection, "16,0");
    }
}

// The nails page, with a diameter, a length and a result, beside a nut page on the same host.
struct NailsBesideNuts {
    // Registers the nails page in the nut page's host so the nut page's thread change reaches it.
    // It then gives the nails page a result at diameter 4, length item 2 and count 5.
    explicit NailsBesideNuts(const PageControls &nuts) : nutPage(nuts.number)
    {
        nutPage.host.pages << nailsPage.page.get();
        resultFor(nailsPage, nails, 0, 4, "5", 2);
    }
    // Declared before nutPage, so it is built first. Both exist by the time the constructor body
    // runs.
    PageDriver nailsPage{28};
    PageDriver nutPage;
};

TEST(NutPages, ThreadChoiceClearsTheNailsPageAndItsLengthChoice)
{
    for (int page : nutPages) {
        SCOPED_TRACE(page);
        const PageControls &c = controlsOf(page);
        NailsBesideNuts pages(c);
        const PageDriver &n = pages.nailsPage;
        // Picks thread item 3 with input "2" on the nut page and keeps its result to show that the
        // nut page is left as it was.
        const QString nutResult = calculate(pages.nutPage, c, 3, "2");
        EXPECT_EQ(n.text("ComboBox35"), NotSelected);
        EXPECT_EQ(n.text("ComboBox36"), NotSelected);
        EXPECT_EQ(n.text("Edit54"), "1");
        EXPECT_EQ(n.text("Edit55"), "");
        // The diameter index 4 survives while the length index resets to -1. The length list keeps
        // diameter 4's four lengths.
        EXPECT_EQ(n.combo("ComboBox35")->itemIndex(), 4);
        EXPECT_EQ(n.combo("ComboBox36")->itemIndex(), -1);
        EXPECT_EQ(n.combo("ComboBox36")->items(), QStringList({NoSelection, "32", "40", "50", "60"}));
        n.click("Button56");
        EXPECT_EQ(n.text("Edit55"), NoSelection);
        // The nut page itself is not touched.
        EXPECT_EQ(pages.nutPage.text(c.size), pages.nutPage.combo(c.size)->itemText(3));
        EXPECT_EQ(pages.nutPage.text(c.input), "2");
        EXPECT_EQ(pages.nutPage.text(c.result), nutResult);
        // Typing a thread is a change too.
        resultFor(pages.nailsPage, nails, 0, 4, "5", 2);
        // Typing "1" into the thread list clears the nails result and length choice just as a pick
        // does.
        pages.nutPage.type(c.size, "1");
        EXPECT_EQ(n.text("Edit55"), "");
        EXPECT_EQ(n.combo("ComboBox36")->itemIndex(), -1);
    }
}

TEST(NutPages, ThreadChoiceBuildsTheNailsPageNotYetShown)
{
    PageDriver nuts(49);
    // Created directly rather than through PageDriver, so the nails page stays unbuilt until
    // something needs it.
    std::unique_ptr<metal::PatternPage> nailsPage(
        metal::createPage(pageEntry(28), metal::stalmera3().units, nuts.host));
    nuts.host.pages << nailsPage.get();
    ASSERT_FALSE(nailsPage->isBuilt());
    // ComboBox67 is the steel nut page's thread list. Choosing from it builds the registered nails
    // page.
    nuts.pick("ComboBox67", 2);
    EXPECT_TRUE(nailsPage->isBuilt());
    auto *lengths = nailsPage->findChild<platform::ComboBox *>("ComboBox36");
    ASSERT_NE(lengths, nullptr);
    // The freshly built length list is empty and shows NotSelected, as on a page opened on its
    // own.
    EXPECT_EQ(lengths->text(), NotSelected);
    EXPECT_EQ(lengths->count(), 0);
    // Without a nails page in the window the thread choice touches nothing else.
    PageDriver alone(50);
    // Page 50 with no nails page in its host: the pick only sets its own list, item 2 being
    // "10,0".
    alone.pick("ComboBox69", 2);
    EXPECT_EQ(alone.text("ComboBox69"), "10,0");
}

} // namespace
