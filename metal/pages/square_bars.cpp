#include "square_bars.h"

#include <metal/calculation/square_bars.h>
#include <metal/pattern/pattern_page.h>

#include <QLabel>

namespace metal {

namespace {

const QString SSquareSideCaption = QStringLiteral("Сторона квадрата , (мм)");
const QString SHigherPrecision = QStringLiteral("Квадрат повышенной точности");
const QString SOrdinaryPrecision = QStringLiteral("Квадрат обычной точности");
const QString SNoChoiceNote = QStringLiteral("Не сделан выбор");
// The sides of higher precision are marked so in the size list.
constexpr QChar HigherPrecisionMark = u'*';

// Names the precision class of the chosen side in the note; the header and a side without the
// mark are of ordinary precision.
void writePrecisionNote(PatternPage &page, const QString &note)
{
    const int size = sizeIndex(page.calculation(), 0, page.choice().size);
    const bool higher = size >= 0 && sizeTable(page.calculation(), 0).item(size).endsWith(HigherPrecisionMark);
    pattern::writeCaption(page.component<QLabel>(note), higher ? SHigherPrecision : SOrdinaryPrecision);
}

void ComboBox31Click(PatternPage &page) { writePrecisionNote(page, QStringLiteral("Label135")); }

void Button50Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    pattern::writeCaption(page.component<QLabel>(QStringLiteral("Label135")), SNoChoiceNote);
}

void ComboBox34Click(PatternPage &page) { writePrecisionNote(page, QStringLiteral("Label150")); }

// The two square pages differ in their names, their tables and their handlers.
PageDescription squarePage(const ComponentNumbers &names, const Calculation &calculation,
                           const QString &noteCaptionName, const QString &noteName, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.layout = {.modeGroup = {24, 16, 305, 105},
                   .sizeCaption = {24, 128},
                   .sizeCombo = {24, 144, 97},
                   .inputCaption = {168, 128},
                   .inputEdit = {168, 144, 65},
                   .inputUnit = {240, 152},
                   .resultBox = {24, 200, 313, 105},
                   .resultCaption = {16, 32},
                   .resultEdit = {16, 56, 121},
                   .resultUnit = {152, 64},
                   .calcButton = {152, 328, 75, 25},
                   .clearButton = {240, 328, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SSquareSideCaption;
    page.extras = {{.kind = Extra::Label,
                    .name = noteCaptionName,
                    .text = SNoteCaption,
                    .at = {24, 176},
                    .color = Qt::red,
                    .underline = true,
                    .fontFamily = QStringLiteral("Tahoma")},
                   {Extra::Label, noteName, SNoChoiceNote, {96, 176}}};
    page.resultReadOnly = true;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace

PageDescription ordinarySquarePage(const UnitWords &units)
{
    PageDescription page = squarePage({.modeGroup = 25,
                                       .sizeCaption = 125,
                                       .sizeCombo = 31,
                                       .inputCaption = 130,
                                       .inputEdit = 47,
                                       .inputUnit = 131,
                                       .resultBox = 24,
                                       .resultCaption = 132,
                                       .resultEdit = 48,
                                       .resultUnit = 133,
                                       .calcButton = 49,
                                       .clearButton = 50},
                                      ordinarySquareCalculation(), "Label134", "Label135", units);
    page.on.sizeComboClick = ComboBox31Click;
    page.on.sizeComboChange = pattern::emptyResult;
    page.on.clearButtonClick = Button50Click;
    return page;
}

// A new side leaves the last result in place, and the clear leaves the note.
PageDescription calibratedSquarePage(const UnitWords &units)
{
    PageDescription page = squarePage({.modeGroup = 26,
                                       .sizeCaption = 147,
                                       .sizeCombo = 34,
                                       .inputCaption = 149,
                                       .inputEdit = 53,
                                       .inputUnit = 148,
                                       .resultBox = 27,
                                       .resultCaption = 145,
                                       .resultEdit = 52,
                                       .resultUnit = 146,
                                       .calcButton = 54,
                                       .clearButton = 55},
                                      calibratedSquareCalculation(), "Label151", "Label150", units);
    page.on.sizeComboClick = ComboBox34Click;
    return page;
}

} // namespace metal
