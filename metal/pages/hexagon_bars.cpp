#include "hexagon_bars.h"

namespace metal {

namespace {

const QString SInscribedCircleCaption = QStringLiteral("Диаметр вписанной ");
const QString SInscribedCircleCaptionEnd = QStringLiteral("окружности, мм.");

// Kilograms per metre and metres per kilogram of each size across flats, as tabulated (not from the
// hexagon's area: 47 has 14.95).
constexpr Row hexagonBars[] = {
    {u"8", 0.435L, 2.29885L},   {u"9", 0.551L, 1.81488L},  {u"10", 0.68L, 1.47059L},  {u"11", 0.823L, 1.21507L},
    {u"12", 0.979L, 1.02145L},  {u"13", 1.15L, 0.86957L},  {u"14", 1.33L, 0.75188L},  {u"15", 1.53L, 0.65359L},
    {u"16", 1.74L, 0.57471L},   {u"17", 1.96L, 0.5102L},   {u"18", 2.2L, 0.45455L},   {u"19", 2.45L, 0.40816L},
    {u"20", 2.72L, 0.36765L},   {u"21", 3.0L, 0.33333L},   {u"22", 3.29L, 0.30395L},  {u"24", 3.92L, 0.2551L},
    {u"25", 4.25L, 0.23529L},   {u"26", 4.59L, 0.21786L},  {u"28", 5.33L, 0.18762L},  {u"30", 6.12L, 0.1634L},
    {u"32", 6.96L, 0.14368L},   {u"34", 7.86L, 0.12723L},  {u"36", 8.81L, 0.11351L},  {u"38", 9.82L, 0.10183L},
    {u"40", 10.88L, 0.09191L},  {u"42", 11.99L, 0.0834L},  {u"47", 14.95L, 0.06689L}, {u"48", 15.66L, 0.06386L},
    {u"50", 16.99L, 0.05886L},  {u"52", 18.4L, 0.05435L},  {u"55", 20.58L, 0.04859L}, {u"60", 24.5L, 0.04082L},
    {u"63", 26.98L, 0.03706L},  {u"65", 28.7L, 0.03484L},  {u"70", 33.3L, 0.03003L},  {u"75", 38.24L, 0.02615L},
    {u"80", 43.51L, 0.02298L},  {u"85", 49.12L, 0.02036L}, {u"90", 55.07L, 0.01816L}, {u"95", 61.36L, 0.0163L},
    {u"100", 67.98L, 0.01471L},
};

} // namespace

PageDescription hexagonBarPage(const UnitWords &units)
{
    PageDescription page;
    page.names = {.modeGroup = 8,
                  .sizeCaption = 32,
                  .sizeCombo = 7,
                  .inputCaption = 33,
                  .inputEdit = 13,
                  .inputUnit = 34,
                  .resultBox = 7,
                  .resultCaption = 35,
                  .resultEdit = 14,
                  .resultUnit = 36,
                  .calcButton = 15,
                  .clearButton = 14};
    page.layout = {.modeGroup = {24, 16, 297, 105},
                   .sizeCaption = {24, 128},
                   .sizeCombo = {32, 160, 89},
                   .inputCaption = {160, 136},
                   .inputEdit = {160, 160, 73},
                   .inputUnit = {240, 168},
                   .resultBox = {24, 200, 305, 105},
                   .resultCaption = {32, 32},
                   .resultEdit = {32, 56, 121},
                   .resultUnit = {168, 64},
                   .calcButton = {168, 328, 75, 25},
                   .clearButton = {256, 328, 75, 25}};
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    // The size caption's second line.
    page.sizeCaption = SInscribedCircleCaption;
    page.extras = {{Extra::Label, "Label51", SInscribedCircleCaptionEnd, {32, 144}}};
    page.sizes = hexagonBars;
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,   Focus::InputEdit,
                     Focus::ResultEdit, Focus::ClearButton, Focus::CalcButton};
    return page;
}

} // namespace metal
