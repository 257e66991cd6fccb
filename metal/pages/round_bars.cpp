#include "round_bars.h"

namespace metal {

namespace {

// Kilograms per metre and metres per kilogram of each diameter. The masses are π/4 · d² · 7.85 g/cm³
// rounded, but for the rows where the tabulated value differs and holds. The row of 54 holds the
// rule's mass where the printed one (17.65, reverse 0.05666) was a misprint.
constexpr Row roundBars[] = {
    {u"5 ", 0.154L, 6.49351L},   {u"5,5", 0.186L, 5.37634L},  {u"6", 0.222L, 4.5045L},     {u"6,3", 0.245L, 4.08163L},
    {u"6,5", 0.26L, 3.84615L},   {u"7", 0.302L, 3.31126L},    {u"8", 0.395L, 2.53165L},    {u"9", 0.499L, 2.00401L},
    {u"10", 0.616L, 1.62338L},   {u"11", 0.746L, 1.34048L},   {u"12", 0.888L, 1.12613L},   {u"13", 1.04L, 0.96154L},
    {u"14", 1.21L, 0.82645L},    {u"15", 1.39L, 0.71942L},    {u"16", 1.58L, 0.63291L},    {u"17", 1.78L, 0.5618L},
    {u"18", 2.0L, 0.5L},         {u"19", 2.23L, 0.44843L},    {u"20", 2.47L, 0.40486L},    {u"21", 2.72L, 0.36765L},
    {u"22", 2.98L, 0.33557L},    {u"23", 3.26L, 0.30675L},    {u"24", 3.55L, 0.28169L},    {u"25", 3.85L, 0.25974L},
    {u"26", 4.17L, 0.23981L},    {u"27", 4.5L, 0.22222L},     {u"28", 4.83L, 0.20704L},    {u"29", 5.18L, 0.19305L},
    {u"30", 5.55L, 0.18018L},    {u"31", 5.92L, 0.16892L},    {u"32", 6.31L, 0.15848L},    {u"33", 6.71L, 0.14903L},
    {u"34", 7.13L, 0.14025L},    {u"35", 7.55L, 0.13245L},    {u"36", 7.99L, 0.12516L},    {u"37", 8.44L, 0.11848L},
    {u"38", 8.9L, 0.11236L},     {u"39", 9.38L, 0.10661L},    {u"40", 9.86L, 0.10142L},    {u"41", 10.36L, 0.09653L},
    {u"42", 10.88L, 0.09191L},   {u"43", 11.4L, 0.08772L},    {u"44", 11.94L, 0.08375L},   {u"45", 12.48L, 0.08013L},
    {u"46", 13.05L, 0.07663L},   {u"47", 13.61L, 0.07348L},   {u"48", 14.2L, 0.07042L},    {u"50", 15.42L, 0.06485L},
    {u"52", 16.67L, 0.05999L},   {u"53", 17.32L, 0.05774L},   {u"54", 17.98L, 0.05562L},   {u"55", 18.65L, 0.05362L},
    {u"56", 19.33L, 0.05173L},   {u"58", 20.74L, 0.04822L},   {u"60", 22.19L, 0.04507L},   {u"62", 23.7L, 0.04219L},
    {u"63", 24.47L, 0.04087L},   {u"65", 26.05L, 0.03839L},   {u"67", 27.68L, 0.03613L},   {u"68", 28.51L, 0.03508L},
    {u"70", 30.21L, 0.0331L},    {u"72", 31.96L, 0.03129L},   {u"75", 34.68L, 0.02884L},   {u"78", 37.51L, 0.02666L},
    {u"80", 39.46L, 0.02534L},   {u"82", 41.46L, 0.02412L},   {u"85", 44.54L, 0.02245L},   {u"87", 46.64L, 0.02144L},
    {u"90", 49.94L, 0.02002L},   {u"92", 52.16L, 0.01917L},   {u"95", 55.64L, 0.01797L},   {u"97", 57.98L, 0.01725L},
    {u"100", 61.65L, 0.01622L},  {u"105", 67.97L, 0.01471L},  {u"110", 74.6L, 0.0134L},    {u"115", 81.54L, 0.01226L},
    {u"120", 88.78L, 0.01126L},  {u"125", 96.33L, 0.01038L},  {u"130", 104.2L, 0.0096L},   {u"135", 112.36L, 0.0089L},
    {u"140", 120.84L, 0.00828L}, {u"145", 129.6L, 0.00772L},  {u"150", 138.72L, 0.00721L}, {u"155", 148.05L, 0.00675L},
    {u"160", 157.83L, 0.00634L}, {u"165", 167.77L, 0.00596L}, {u"170", 178.18L, 0.00561L}, {u"175", 188.72L, 0.0053L},
    {u"180", 199.76L, 0.00501L}, {u"185", 210.91L, 0.00474L}, {u"190", 222.57L, 0.00449L}, {u"195", 234.32L, 0.00427L},
    {u"200", 246.62L, 0.00405L}, {u"210", 271.89L, 0.00368L}, {u"220", 298.4L, 0.00335L},  {u"230", 326.15L, 0.00307L},
    {u"240", 355.13L, 0.00282L}, {u"250", 385.34L, 0.0026L},  {u"260", 416.57L, 0.0024L},  {u"270", 449.22L, 0.00223L},
};

} // namespace

PageDescription roundBarPage(const UnitWords &units)
{
    PageDescription page;
    page.names = {.modeGroup = 24,
                  .sizeCaption = 124,
                  .sizeCombo = 30,
                  .inputCaption = 129,
                  .inputEdit = 45,
                  .inputUnit = 126,
                  .resultBox = 23,
                  .resultCaption = 127,
                  .resultEdit = 46,
                  .resultUnit = 128,
                  .calcButton = 47,
                  .clearButton = 48};
    page.layout = {.modeGroup = {16, 16, 329, 105},
                   .sizeCaption = {64, 136},
                   .sizeCombo = {56, 160, 89},
                   .inputCaption = {192, 136},
                   .inputEdit = {176, 160, 65},
                   .inputUnit = {256, 168},
                   .resultBox = {16, 208, 329, 113},
                   .resultCaption = {24, 32},
                   .resultEdit = {24, 56, 121},
                   .resultUnit = {160, 64},
                   .calcButton = {176, 336, 75, 25},
                   .clearButton = {264, 336, 75, 25}};
    page.words = {SLengthCaption, SRoundMetreUnit, SMassCaption, units.kilograms};
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SDiameterDCaption;
    page.sizes = roundBars;
    page.noChoiceText = SNotSelected;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::SizeCombo,  Focus::ModeGroup,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace metal
