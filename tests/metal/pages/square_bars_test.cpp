/*
 * Checks the square pages 25 and 26. squarePages gives each page its label names and size-list
 * count, and the shared tests loop over it, building a fresh PageDriver per page. The note label
 * names the precision class of the picked side, and one test finds every higher-precision position
 * by picking each position in turn. Separate tests pin the differences: page 25 empties the result
 * on a size change and resets the note on the clear and on a mode change, while page 26 keeps
 * both.
 */
#include "page_checks.h"

#include <QGroupBox>

// The ordinary and calibrated square pages abcPage25 and abcPage26: a note names the precision
// class of the side picked; the ordinary page's size change empties the result and its clear
// resets the note.

using namespace expected;

namespace {

const QString HigherPrecision = "Квадрат повышенной точности";
const QString OrdinaryPrecision = "Квадрат обычной точности";
const QString NoChoiceNote = "Не сделан выбор";

// The four strings are label names; sizes is the item count of the size list, header included.
struct SquarePage {
    int number;
    QString noteCaption, note, sizeCaption, resultUnit;
    int sizes;
};

// Tests index this with page == 25 ? 0 : 1, so page 25 must stay first.
const SquarePage squarePages[] = {
    {25, "Label134", "Label135", "Label125", "Label133", 64},
    {26, "Label151", "Label150", "Label147", "Label146", 65},
};

TEST(SquarePages, StartAsDesigned)
{
    for (const SquarePage &page : squarePages) {
        SCOPED_TRACE(page.number);
        const PageControls &c = controlsOf(page.number);
        PageDriver p(page.number);
        EXPECT_EQ(p.find<platform::RadioGroup>(c.mode)->title(), CalculateMisspelt);
        EXPECT_EQ(p.text(page.sizeCaption), "Сторона квадрата , (мм)");
        EXPECT_EQ(p.combo(c.size)->count(), page.sizes);
        EXPECT_EQ(p.text(c.size), NotSelected);
        EXPECT_EQ(p.text(page.resultUnit), KilogramsPluralUnit);
        EXPECT_EQ(p.text(page.noteCaption), NoteCaption);
        EXPECT_EQ(textColour(p.find(page.noteCaption)), QColor(Qt::red));
        EXPECT_TRUE(underlined(p.find(page.noteCaption)));
        EXPECT_EQ(p.find(page.noteCaption)->font().family(), platform::fontFamily("Tahoma"));
        EXPECT_EQ(p.text(page.note), NoChoiceNote);
        EXPECT_TRUE(p.find<QLineEdit>(c.result)->isReadOnly());
        // The result's group box is reached through the result edit's parent rather than by name.
        EXPECT_EQ(p.find<QGroupBox>(p.find(c.result)->parentWidget()->objectName())->title(), ResultBoxCaption);
        EXPECT_EQ(p.find<QPushButton>(c.calc)->text(), CalcButton);
        // The size caption and the note line leave room for their neighbours.
        EXPECT_LT(p.find(page.sizeCaption)->geometry().right(), p.find(c.input)->x());
        EXPECT_LT(p.find(page.noteCaption)->geometry().right(), p.find(page.note)->x());
        EXPECT_LT(p.find(page.note)->geometry().bottom(), p.find(c.result)->parentWidget()->y());
    }
}

TEST(SquarePages, NoteNamesThePrecisionOfThePickedSide)
{
    const struct {
        int page;
        int position;
        QString item, note;
    } cases[] = {
        {25, 45, "56*", HigherPrecision},  {25, 2, "6,3*", HigherPrecision},
        {25, 44, "55", OrdinaryPrecision}, {25, 0, NotSelected, OrdinaryPrecision},
        {26, 62, "93*", HigherPrecision},  {26, 26, "23*", HigherPrecision},
        {26, 63, "95", OrdinaryPrecision}, {26, 0, NotSelected, OrdinaryPrecision},
    };
    for (const auto &pick : cases) {
        SCOPED_TRACE(QString("abcPage%1 %2").arg(pick.page).arg(pick.item).toStdString());
        // Each case builds its own page, so no pick carries over. Position 0, the header, gives
        // the ordinary note, not the start's no-choice note.
        const SquarePage &page = squarePages[pick.page == 25 ? 0 : 1];
        PageDriver p(pick.page);
        EXPECT_EQ(p.combo(controlsOf(pick.page).size)->itemText(pick.position), pick.item);
        p.pick(controlsOf(pick.page).size, pick.position);
        EXPECT_EQ(p.text(page.note), pick.note);
        // The note's text shows whole.
        EXPECT_GE(p.find(page.note)->width(), p.find(page.note)->sizeHint().width());
    }
}

// Every starred side of both lists is of higher precision, and only those.
TEST(SquarePages, HigherPrecisionSidesAreTheStarredOnes)
{
    const struct {
        int page;
        QList<int> starred;
    } pages[] = {{25, {2, 27, 29, 33, 35, 37, 45}}, {26, {26, 34, 36, 38, 40, 42, 53, 62}}};
    for (const auto &page : pages) {
        SCOPED_TRACE(page.page);
        const QString list = controlsOf(page.page).size;
        const QString note = squarePages[page.page == 25 ? 0 : 1].note;
        PageDriver p(page.page);
        QList<int> higher;
        // Picks every position in order and collects those whose note reads higher precision. The
        // list must equal the starred positions exactly, so one extra or one missing position
        // fails.
        for (int position = 0; position < p.combo(list)->count(); ++position) {
            p.pick(list, position);
            if (p.text(note) == HigherPrecision)
                higher << position;
        }
        EXPECT_EQ(higher, page.starred);
    }
}

TEST(OrdinarySquarePage, SizeChangeEmptiesTheResultAndTypingKeepsTheNote)
{
    PageDriver p(25);
    // Side 56* at position 45 gives 73,8 for input 3 (24,6 each). Picking 55 empties the result
    // but keeps the 3, and recalculating gives 71,25 (23,75 each).
    EXPECT_EQ(calculate(p, controlsOf(25), 45, "3"), "73,8");
    p.pick("ComboBox31", 44);
    EXPECT_EQ(p.text("Edit48"), "");
    EXPECT_EQ(p.text("Edit47"), "3");
    p.click("Button49");
    EXPECT_EQ(p.text("Edit48"), "71,25");
    // A typed 56* empties the result too but leaves the ordinary note, unlike picking 56*.
    p.type("ComboBox31", "56*");
    EXPECT_EQ(p.text("Edit48"), "");
    EXPECT_EQ(p.text("Label135"), OrdinaryPrecision);
}

TEST(OrdinarySquarePage, ClearAndModeChangeResetTheNote)
{
    PageDriver p(25);
    p.pick("ComboBox31", 45);
    // The clear resets both the note and the list. A mode change after a fresh pick resets the
    // note again and puts MassCaption in Label130.
    p.click("Button50");
    EXPECT_EQ(p.text("Label135"), NoChoiceNote);
    EXPECT_EQ(p.text("ComboBox31"), NotSelected);
    p.pick("ComboBox31", 45);
    p.choose("RadioGroup25", 1);
    EXPECT_EQ(p.text("Label135"), NoChoiceNote);
    EXPECT_EQ(p.text("Label130"), MassCaption);
}

TEST(CalibratedSquarePage, SizeChangeKeepsTheResultAndTheClearKeepsTheNote)
{
    PageDriver p(26);
    // On page 26 a size change, picked or typed, leaves the result 26,4. The clear resets the list
    // but keeps the higher-precision note of position 53, and the later mode change keeps the note
    // while putting the input back to 1 and emptying the result.
    EXPECT_EQ(calculate(p, controlsOf(26), 53, "1"), "26,4");
    p.pick("ComboBox34", 64);
    EXPECT_EQ(p.text("Edit52"), "26,4");
    p.type("ComboBox34", "9");
    EXPECT_EQ(p.text("Edit52"), "26,4");
    p.pick("ComboBox34", 53);
    p.click("Button55");
    EXPECT_EQ(p.text("ComboBox34"), NotSelected);
    EXPECT_EQ(p.text("Label150"), HigherPrecision);
    p.choose("RadioGroup26", 1);
    EXPECT_EQ(p.text("Label150"), HigherPrecision);
    EXPECT_EQ(p.text("Edit53"), "1");
    EXPECT_EQ(p.text("Edit52"), "");
}

} // namespace
