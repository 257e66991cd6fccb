/*
 * Checks page 8 through PageDriver: the starting captions and layout, and how picking or typing a
 * width or thickness rewrites the lists, the input and the result. It also covers when a
 * calculation asks a question, warns, or writes the no-choice text directly. Message boxes are
 * captured by testsupport::boxes(), whose answerYes decides how a question is closed, and
 * host.warnings counts warnings. The thicknesses helper builds each width's expected thickness
 * list from one shared ascending series.
 */
#include "page_checks.h"

#include <QAbstractItemModel>
#include <QGroupBox>

// The strip page abcPage8: a width picked from the list brings its thicknesses and then clears
// the page; a thickness puts the input back to 1; a calculation with both headers chosen asks the
// user first.

using namespace expected;

namespace {

// The text of the error box that asks before calculating when both headers are chosen.
const QString NoChoiceMade = "У Вас не сделан выбор!";

// Returns the header followed by the first count entries of the series. For example,
// thicknesses(5) gives the header, 4, 5, 6, 7 and 8. count must not exceed 24, the size of the
// series.
QStringList thicknesses(int count)
{
    const QStringList series = {"4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "14", "16", "18",
                                "20", "22", "25", "28", "30", "32", "36", "40", "45", "50", "56", "60"};
    return QStringList{NoSelection} + series.first(count);
}

struct StripPage : testing::Test {
    PageDriver p{8};
};

TEST_F(StripPage, StartsAsDesignedInItsPlaces)
{
    EXPECT_EQ(p.find<platform::RadioGroup>("RadioGroup9")->title(), Calculate);
    EXPECT_EQ(p.text("Label37"), "Ширина полосы,мм");
    EXPECT_EQ(p.text("Label38"), "Толщина полосы,мм");
    EXPECT_EQ(p.text("Label39"), LengthCaption);
    EXPECT_EQ(p.text("Label40"), MetresUnit);
    EXPECT_EQ(p.text("Label41"), "Масса");
    EXPECT_EQ(p.text("Label42"), KilogramsUnit);
    // 38 items: the header and the widths up to 200 at position 37.
    EXPECT_EQ(p.combo("ComboBox8")->count(), 38);
    EXPECT_EQ(p.combo("ComboBox8")->itemText(37), "200");
    EXPECT_EQ(p.text("ComboBox8"), NotSelected);
    EXPECT_EQ(p.text("ComboBox9"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox9")->count(), 0);
    EXPECT_EQ(p.find<QGroupBox>("GroupBox8")->title(), ResultBoxCaption);
    EXPECT_TRUE(p.find("Button17")->isEnabled());

    EXPECT_EQ(p.find("ComboBox8")->geometry().topLeft(), QPoint(24, 160));
    EXPECT_EQ(p.find("ComboBox9")->geometry().topLeft(), QPoint(168, 160));
    EXPECT_EQ(p.find("Edit15")->geometry(), QRect(72, 192, 49, p.find("Edit15")->height()));
    EXPECT_EQ(p.find("GroupBox8")->geometry(), QRect(24, 232, 313, 81));
    EXPECT_EQ(p.find("Edit16")->pos(), QPoint(80, 32));
    EXPECT_EQ(p.find("Button16")->geometry(), QRect(256, 336, 75, 25));
    EXPECT_EQ(p.find("Button17")->geometry(), QRect(160, 336, 75, 25));
    EXPECT_EQ(nextTabStop(p.find("ComboBox8")), p.find("ComboBox9"));
    EXPECT_EQ(nextTabStop(p.find("ComboBox9")), p.find("Edit15"));
    // The result caption gains its colon with the first mode change.
    p.choose("RadioGroup9", 1);
    p.choose("RadioGroup9", 0);
    EXPECT_EQ(p.text("Label41"), MassCaption);
}

// A pick brings the width's thicknesses first, then the clear writes the texts.
TEST_F(StripPage, WidthPickRefillsThenClears)
{
    // events records the order of the pick: first the picked width 40 shows, then the thicknesses
    // are inserted, then the clear resets the width text.
    QStringList events;
    QObject::connect(p.combo("ComboBox9")->model(), &QAbstractItemModel::rowsInserted,
                     [&] { events << "thicknesses"; });
    QObject::connect(p.combo("ComboBox8")->lineEdit(), &QLineEdit::textChanged,
                     [&](const QString &text) { events << "width " + text; });
    p.type("Edit15", "5");
    p.pick("ComboBox8", 12);
    EXPECT_EQ(events, QStringList({"width 40", "thicknesses", "width " + NotSelected}));
    EXPECT_EQ(p.combo("ComboBox9")->items(), thicknesses(18));
    EXPECT_EQ(p.text("ComboBox8"), NotSelected);
    EXPECT_EQ(p.text("ComboBox9"), NotSelected);
    // The clear resets the texts only: the width stays at position 12, while the thickness has no
    // index.
    EXPECT_EQ(p.combo("ComboBox8")->itemIndex(), 12);
    EXPECT_EQ(p.combo("ComboBox9")->itemIndex(), -1);
    // The typed 5 gives way to 1, and the result is emptied.
    EXPECT_EQ(p.text("Edit15"), "1");
    EXPECT_EQ(p.text("Edit16"), "");
    EXPECT_TRUE(p.find("Button17")->isEnabled());
}

TEST_F(StripPage, EachWidthHasItsThicknesses)
{
    // Only these positions are checked. Position 37, the last width, takes the full series of 24.
    const struct {
        int position;
        QString width;
        int count;
    } widths[] = {{1, "12", 5},   {2, "14", 5},   {3, "16", 9},   {5, "20", 11},  {6, "22", 12},  {7, "25", 13},
                  {9, "30", 14},  {11, "36", 15}, {12, "40", 18}, {13, "45", 19}, {15, "55", 20}, {16, "60", 21},
                  {18, "65", 22}, {19, "70", 21}, {20, "75", 21}, {21, "80", 24}, {37, "200", 24}};
    for (const auto &width : widths) {
        SCOPED_TRACE(width.width.toStdString());
        EXPECT_EQ(p.combo("ComboBox8")->itemText(width.position), width.width);
        p.pick("ComboBox8", width.position);
        EXPECT_EQ(p.combo("ComboBox9")->items(), thicknesses(width.count));
    }
    // The header brings the thickness header alone.
    p.pick("ComboBox8", 0);
    EXPECT_EQ(p.combo("ComboBox9")->items(), QStringList({NoSelection}));
}

TEST_F(StripPage, TypedWidthClearsAtOnceAndKeepsTheThicknesses)
{
    // Width 200 with input 2 and thickness 24 gives 188,4, twice the 94,2 that input 1 gives
    // below.
    EXPECT_EQ(calculate(p, controlsOf(8), 37, "2", 24), "188,4");
    // A typed width clears the page at once but leaves the 24 thicknesses of width 200.
    p.type("ComboBox8", "9");
    EXPECT_EQ(p.text("ComboBox8"), NotSelected);
    EXPECT_EQ(p.combo("ComboBox9")->items(), thicknesses(24));
    EXPECT_EQ(p.text("Edit15"), "1");
    EXPECT_EQ(p.text("Edit16"), "");
}

TEST_F(StripPage, ThicknessPickedOrTypedPutsTheInputBackAndKeepsTheResult)
{
    // Width 12, input 2 and thickness 1 give 0,76.
    EXPECT_EQ(calculate(p, controlsOf(8), 1, "2", 1), "0,76");
    p.type("Edit15", "7");
    // A picked thickness puts the typed 7 back to 1 without touching the result.
    p.pick("ComboBox9", 2);
    EXPECT_EQ(p.text("Edit15"), "1");
    EXPECT_EQ(p.text("Edit16"), "0,76");
    p.type("Edit15", "7");
    p.type("ComboBox9", "5");
    EXPECT_EQ(p.text("Edit15"), "1");
    EXPECT_EQ(p.text("Edit16"), "0,76");
    // A typed thickness selects none: the earlier result gives way to the no-choice text
    // (mended: in the mass mode nothing was written).
    p.click("Button17");
    EXPECT_EQ(p.text("Edit16"), NoSelection);
}

TEST_F(StripPage, BothHeadersAskTheUserFirst)
{
    // Both headers are chosen and the input is abc. The question comes before the input is read,
    // so no not-a-number box joins it.
    p.pick("ComboBox8", 0);
    p.pick("ComboBox9", 0);
    p.type("Edit15", "abc");
    p.click("Button17");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    const testsupport::ShownBox &box = testsupport::boxes().shown[0];
    // An error box answered with yes. After it, the no-choice text is written and no warning is
    // counted.
    EXPECT_EQ(box.kind, testsupport::ShownBox::ErrorYes);
    EXPECT_EQ(box.caption, "Error");
    EXPECT_EQ(box.text, NoChoiceMade);
    EXPECT_EQ(p.text("Edit16"), NoSelection);
    EXPECT_EQ(p.host.warnings, 0);
}

TEST_F(StripPage, ClosingTheQuestionCancelsTheCalculation)
{
    EXPECT_EQ(calculate(p, controlsOf(8), 37, "1", 24), "94,2");
    p.pick("ComboBox8", 0);
    p.click("Button17");
    EXPECT_EQ(p.text("Edit16"), NoSelection);
    // A note typed into the result field shows whether the cancelled calculation writes anything.
    p.type("Edit16", "заметка");
    p.pick("ComboBox9", 0);
    // With answerYes false the question is not answered yes, so the calculation stops and the note
    // stays.
    testsupport::boxes().answerYes = false;
    p.click("Button17");
    // Only the second click asks. The first click, with the width header but no thickness header,
    // wrote the no-choice text directly.
    EXPECT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(p.text("Edit16"), "заметка");
}

// Only the header of both lists asks: the width header with no thickness, or no width at all,
// writes the no-choice text at once.
TEST_F(StripPage, OtherMissingChoicesWriteTheNoChoiceTextWithoutAsking)
{
    p.click("Button17");
    EXPECT_EQ(p.text("Edit16"), NoSelection);
    p.pick("ComboBox8", 0);
    p.click("Button17");
    EXPECT_EQ(p.text("Edit16"), NoSelection);
    p.pick("ComboBox8", 1);
    // With width 12 and no thickness, the no-choice text comes in both modes, again before the
    // input abc is read.
    for (int mode : {0, 1}) {
        p.choose("RadioGroup9", mode);
        p.type("Edit15", "abc");
        p.click("Button17");
        EXPECT_EQ(p.text("Edit16"), NoSelection) << mode;
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

} // namespace
