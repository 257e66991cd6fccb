/*
 * Builds the ordinary and calibrated square bar pages from one shared builder; the pages differ in
 * component numbers, calculation and the names of their two note labels. Each page carries a red,
 * underlined note caption beside a note label. A click on the size list rewrites that label with
 * the precision class of the chosen side, judged by a trailing mark on the side's list item. The
 * ordinary page also empties the result on a size change and restores the no-choice note after a
 * clear; the calibrated page leaves those two handlers unset.
 */
#include "square_bars.h"

#include <metal/calculation/square_bars.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>

#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SSquareSideCaption = u"Сторона квадрата , (мм)"_s;
const QString SHigherPrecision = u"Квадрат повышенной точности"_s;
const QString SOrdinaryPrecision = u"Квадрат обычной точности"_s;
const QString SNoChoiceNote = u"Не сделан выбор"_s;
// The sides of higher precision are marked so in the size list.
constexpr QChar HigherPrecisionMark = u'*';

// Names the precision class of the chosen side in the note; the header and a side without the
// mark are of ordinary precision.
void writePrecisionNote(PatternPage &page, const QString &note)
{
    // The size's row in the first size table. A negative index skips the table lookup below and
    // counts as ordinary precision.
    const int size = sizeIndex(page.calculation(), 0, page.choice().size);
    // Example: an item text such as 12* ends in the mark and gives the higher precision text,
    // while 12 gives ordinary. The size >= 0 test keeps item() from being reached with a negative
    // index.
    const bool higher = size >= 0 && sizeTable(page.calculation(), 0).item(size).endsWith(HigherPrecisionMark);
    pattern::writeCaption(page.component<QLabel>(note), higher ? SHigherPrecision : SOrdinaryPrecision);
}

void ComboBox31Click(PatternPage &page) { writePrecisionNote(page, u"Label135"_s); }

// The common clear runs first and the note is written after it, so the no-choice text is what
// stays in the note.
void Button50Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    pattern::writeCaption(page.component<QLabel>(u"Label135"_s), SNoChoiceNote);
}

// The calibrated page's note label differs from the ordinary page's, so the same helper gets the
// other name.
void ComboBox34Click(PatternPage &page) { writePrecisionNote(page, u"Label150"_s); }

// The two square pages differ in their names, their tables and their handlers.
PageDescription squarePage(const ComponentNumbers &names, const Calculation &calculation,
                           const QString &noteCaptionName, const QString &noteName, const UnitWords &units)
{
    // Both pages share this layout and caption; only the names and the note labels passed in tell
    // them apart.
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    page.layout = {
        {ModeGroup, {24, 16, 305, 105}},  {SizeCaption, {24, 128}},         {SizeCombo, {24, 144, 97}},
        {InputCaption, {168, 128}},       {InputEdit, {168, 144, 65}},      {InputUnit, {240, 152}},
        {ResultBox, {24, 200, 313, 105}}, {ResultCaption, {16, 32}},        {ResultEdit, {16, 56, 121}},
        {ResultUnit, {152, 64}},          {CalcButton, {152, 328, 75, 25}}, {ClearButton, {240, 328, 75, 25}}};
    page.sizeCaption = SSquareSideCaption;
    // The caption label takes the name the caller passes, so each page keeps its own component
    // numbers. The note label starts with the no-choice text.
    page.extras = {{.kind = Extra::Label,
                    .name = noteCaptionName,
                    .text = SNoteCaption,
                    .at = {24, 176},
                    .color = Qt::red,
                    .underline = true,
                    .fontFamily = u"Tahoma"_s},
                   {Extra::Label, noteName, SNoChoiceNote, {96, 176}}};
    // The result can only be written by the calculation, not typed into.
    page.resultReadOnly = true;
    page.tabOrder = readingOrder();
    return page;
}

} // namespace

PageDescription ordinarySquarePage(const UnitWords &units)
{
    PageDescription page = squarePage({{ModeGroup, 25},
                                       {SizeCaption, 125},
                                       {SizeCombo, 31},
                                       {InputCaption, 130},
                                       {InputEdit, 47},
                                       {InputUnit, 131},
                                       {ResultBox, 24},
                                       {ResultCaption, 132},
                                       {ResultEdit, 48},
                                       {ResultUnit, 133},
                                       {CalcButton, 49},
                                       {ClearButton, 50}},
                                      ordinarySquareCalculation(), u"Label134"_s, u"Label135"_s, units);
    page.on.sizeComboClick = ComboBox31Click;
    // A new side empties the last result on this page only.
    page.on.sizeComboChange = pattern::emptyResult;
    page.on.clearButtonClick = Button50Click;
    return page;
}

// A new side leaves the last result in place, and the clear leaves the note.
PageDescription calibratedSquarePage(const UnitWords &units)
{
    PageDescription page = squarePage({{ModeGroup, 26},
                                       {SizeCaption, 147},
                                       {SizeCombo, 34},
                                       {InputCaption, 149},
                                       {InputEdit, 53},
                                       {InputUnit, 148},
                                       {ResultBox, 27},
                                       {ResultCaption, 145},
                                       {ResultEdit, 52},
                                       {ResultUnit, 146},
                                       {CalcButton, 54},
                                       {ClearButton, 55}},
                                      calibratedSquareCalculation(), u"Label151"_s, u"Label150"_s, units);
    page.on.sizeComboClick = ComboBox34Click;
    return page;
}

} // namespace metal
