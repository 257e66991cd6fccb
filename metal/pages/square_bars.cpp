#include "square_bars.h"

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

// Kilograms per metre and metres per kilogram of each side, as tabulated: mostly 0.00785 · a²
// rounded to two places and its reciprocal to five, but the reverse of the sides 6 to 10 follows
// the mass rounded to three places, and a few entries keep their own values.
constexpr Row ordinarySquares[] = {
    {u"6", 0.28L, 3.53357L},     {u"6,3*", 0.31L, 3.21543L},  {u"7", 0.39L, 2.5974L},      {u"8", 0.5L, 1.99203L},
    {u"9", 0.64L, 1.57233L},     {u"10", 0.79L, 1.27389L},    {u"11", 0.95L, 1.05263L},    {u"12", 1.13L, 0.88496L},
    {u"13", 1.33L, 0.75188L},    {u"14", 1.54L, 0.64935L},    {u"15", 1.77L, 0.56497L},    {u"16", 2.01L, 0.49751L},
    {u"17", 2.27L, 0.44053L},    {u"18", 2.54L, 0.3937L},     {u"19", 2.82L, 0.35461L},    {u"20", 3.14L, 0.31847L},
    {u"21", 3.46L, 0.28902L},    {u"22", 3.8L, 0.26316L},     {u"23", 4.15L, 0.24096L},    {u"24", 4.52L, 0.22124L},
    {u"25", 4.91L, 0.20367L},    {u"26", 5.3L, 0.18868L},     {u"27", 5.72L, 0.17483L},    {u"28", 6.15L, 0.1626L},
    {u"29", 6.6L, 0.15152L},     {u"30", 7.06L, 0.14164L},    {u"31*", 7.54L, 0.13263L},   {u"32", 8.04L, 0.12438L},
    {u"33*", 8.55L, 0.11696L},   {u"34", 9.07L, 0.11025L},    {u"35", 9.62L, 0.10395L},    {u"36", 10.17L, 0.09833L},
    {u"37*", 10.75L, 0.09302L},  {u"38", 11.24L, 0.08897L},   {u"39*", 11.94L, 0.08375L},  {u"40", 12.56L, 0.07962L},
    {u"41*", 13.2L, 0.07576L},   {u"42", 13.85L, 0.0722L},    {u"45", 15.9L, 0.06289L},    {u"46", 16.61L, 0.0602L},
    {u"48", 18.09L, 0.05528L},   {u"50", 19.62L, 0.05097L},   {u"52", 21.23L, 0.0471L},    {u"55", 23.75L, 0.04211L},
    {u"56*", 24.6L, 0.04065L},   {u"58", 26.4L, 0.03788L},    {u"60", 28.26L, 0.03539L},   {u"63", 31.16L, 0.03209L},
    {u"65", 33.17L, 0.03015L},   {u"70", 38.46L, 0.026L},     {u"75", 44.16L, 0.02264L},   {u"80", 50.24L, 0.0199L},
    {u"85", 56.72L, 0.01763L},   {u"90", 63.58L, 0.01573L},   {u"93", 67.9L, 0.01473L},    {u"95", 70.85L, 0.01411L},
    {u"100", 78.5L, 0.01274L},   {u"105", 86.57L, 0.01155L},  {u"110", 94.98L, 0.01053L},  {u"115", 103.82L, 0.00963L},
    {u"120", 113.04L, 0.00885L}, {u"125", 122.66L, 0.00815L}, {u"130", 132.67L, 0.00754L},
};

// As tabulated: the masses rounded to three, two or one places by their size, a few entries with
// their own values; the reverse to five places, to three where it exceeds 10.
constexpr Row calibratedSquares[] = {
    {u"3", 0.071L, 14.085L},    {u"3,2", 0.08L, 12.5L},     {u"3,5", 0.096L, 10.417L},  {u"4", 0.126L, 7.93651L},
    {u"4,5", 0.159L, 6.28931L}, {u"5", 0.196L, 5.10204L},   {u"5,5", 0.237L, 4.21941L}, {u"6", 0.283L, 3.53357L},
    {u"6,3", 0.311L, 3.21543L}, {u"7", 0.385L, 2.5974L},    {u"8", 0.502L, 1.99203L},   {u"9", 0.636L, 1.57233L},
    {u"10", 0.785L, 1.27389L},  {u"11", 0.95L, 1.05263L},   {u"12", 1.13L, 0.88496L},   {u"13", 1.33L, 0.75188L},
    {u"14", 1.54L, 0.64935L},   {u"15", 1.77L, 0.56497L},   {u"16", 2.01L, 0.49751L},   {u"17", 2.27L, 0.44053L},
    {u"18", 2.54L, 0.3937L},    {u"19", 2.83L, 0.35336L},   {u"20", 3.14L, 0.31847L},   {u"21", 3.46L, 0.28902L},
    {u"22", 3.8L, 0.26316L},    {u"23*", 4.15L, 0.24096L},  {u"24", 4.52L, 0.22124L},   {u"25", 4.91L, 0.20367L},
    {u"26", 5.3L, 0.18868L},    {u"27", 5.72L, 0.17483L},   {u"28", 6.15L, 0.1626L},    {u"29", 6.6L, 0.15152L},
    {u"30", 7.07L, 0.14144L},   {u"31*", 7.54L, 0.13263L},  {u"32", 8.04L, 0.12438L},   {u"33*", 8.55L, 0.11696L},
    {u"34", 9.07L, 0.11025L},   {u"35*", 9.62L, 0.10395L},  {u"36", 10.2L, 0.09804L},   {u"37*", 10.75L, 0.09302L},
    {u"38", 11.2L, 0.08929L},   {u"39*", 11.94L, 0.08375L}, {u"40", 12.6L, 0.07937L},   {u"41", 13.2L, 0.07576L},
    {u"42", 13.8L, 0.07246L},   {u"45", 15.9L, 0.06289L},   {u"46", 16.6L, 0.06024L},   {u"48", 18.1L, 0.05525L},
    {u"50", 19.6L, 0.05102L},   {u"53", 22.1L, 0.04525L},   {u"55", 23.7L, 0.04219L},   {u"56", 24.6L, 0.04065L},
    {u"58*", 26.4L, 0.03788L},  {u"60", 28.3L, 0.03534L},   {u"63", 31.2L, 0.03205L},   {u"65", 33.2L, 0.03012L},
    {u"70", 38.5L, 0.02597L},   {u"75", 44.2L, 0.02262L},   {u"80", 50.2L, 0.01992L},   {u"85", 56.7L, 0.01764L},
    {u"90", 63.6L, 0.01572L},   {u"93*", 67.9L, 0.01473L},  {u"95", 70.8L, 0.01412L},   {u"100", 78.5L, 0.01274L},
};

// Names the precision class of the chosen side in the note; the header and a side without the
// mark are of ordinary precision.
void writePrecisionNote(PatternPage &page, const QString &note)
{
    const int size = sizeIndex(page.description(), 0, page.choice().size);
    const bool higher = size >= 0 && page.description().sizes[size].item.endsWith(HigherPrecisionMark);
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
PageDescription squarePage(const ComponentNumbers &names, std::span<const Row> sides, const QString &noteCaptionName,
                           const QString &noteName, const UnitWords &units)
{
    PageDescription page;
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
    page.sizes = sides;
    page.resultReadOnly = true;
    page.noChoiceText = SNotSelected;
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
                                      ordinarySquares, "Label134", "Label135", units);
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
                                      calibratedSquares, "Label151", "Label150", units);
    page.on.sizeComboClick = ComboBox34Click;
    return page;
}

} // namespace metal
