#include "bar_stock.h"

#include <metal/pattern/pattern_page.h>

namespace metal {

namespace {

const QString SSquareSideCaption = QStringLiteral("Сторона квадрата:");
const QString SRoundDiameterCaption = QStringLiteral("Диаметр круга:");

// Kilograms per metre and metres per kilogram of each side: 0.00785 · a² rounded half up to three
// places below 1 kg/m and to two from there on, and its reciprocal rounded half up to five, in
// decimals.
constexpr Row squareBarStock[] = {
    {u"6", 0.283L, 3.53357L},    {u"7", 0.385L, 2.5974L},     {u"8", 0.502L, 1.99203L},    {u"9", 0.636L, 1.57233L},
    {u"10", 0.785L, 1.27389L},   {u"11", 0.95L, 1.05263L},    {u"12", 1.13L, 0.88496L},    {u"13", 1.33L, 0.75188L},
    {u"14", 1.54L, 0.64935L},    {u"15", 1.77L, 0.56497L},    {u"16", 2.01L, 0.49751L},    {u"17", 2.27L, 0.44053L},
    {u"18", 2.54L, 0.3937L},     {u"19", 2.83L, 0.35336L},    {u"20", 3.14L, 0.31847L},    {u"21", 3.46L, 0.28902L},
    {u"22", 3.8L, 0.26316L},     {u"23", 4.15L, 0.24096L},    {u"24", 4.52L, 0.22124L},    {u"25", 4.91L, 0.20367L},
    {u"26", 5.31L, 0.18832L},    {u"27", 5.72L, 0.17483L},    {u"28", 6.15L, 0.1626L},     {u"29", 6.6L, 0.15152L},
    {u"30", 7.07L, 0.14144L},    {u"32", 8.04L, 0.12438L},    {u"34", 9.07L, 0.11025L},    {u"35", 9.62L, 0.10395L},
    {u"36", 10.17L, 0.09833L},   {u"38", 11.34L, 0.08818L},   {u"40", 12.56L, 0.07962L},   {u"42", 13.85L, 0.0722L},
    {u"45", 15.9L, 0.06289L},    {u"46", 16.61L, 0.0602L},    {u"48", 18.09L, 0.05528L},   {u"50", 19.63L, 0.05094L},
    {u"52", 21.23L, 0.0471L},    {u"55", 23.75L, 0.04211L},   {u"58", 26.41L, 0.03786L},   {u"60", 28.26L, 0.03539L},
    {u"63", 31.16L, 0.03209L},   {u"65", 33.17L, 0.03015L},   {u"70", 38.47L, 0.02599L},   {u"75", 44.16L, 0.02264L},
    {u"80", 50.24L, 0.0199L},    {u"85", 56.72L, 0.01763L},   {u"90", 63.59L, 0.01573L},   {u"93", 67.89L, 0.01473L},
    {u"95", 70.85L, 0.01411L},   {u"100", 78.5L, 0.01274L},   {u"105", 86.55L, 0.01155L},  {u"110", 94.99L, 0.01053L},
    {u"115", 103.82L, 0.00963L}, {u"120", 113.04L, 0.00885L}, {u"125", 122.66L, 0.00815L}, {u"130", 132.67L, 0.00754L},
    {u"135", 143.07L, 0.00699L}, {u"140", 153.86L, 0.0065L},  {u"145", 165.05L, 0.00606L}, {u"150", 176.63L, 0.00566L},
    {u"160", 200.96L, 0.00498L}, {u"170", 226.87L, 0.00441L}, {u"180", 254.34L, 0.00393L}, {u"190", 283.39L, 0.00353L},
    {u"200", 314.0L, 0.00318L},
};

// Kilograms per metre and metres per kilogram of each diameter: 3.14/4 · d² · 7.85 / 1000 rounded
// half up to three places below 1 kg/m and to two from there on, and its reciprocal rounded half
// up to five, in decimals.
constexpr Row roundBarStock[] = {
    {u"5", 0.154L, 6.49351L},    {u"5,5", 0.186L, 5.37634L},  {u"6", 0.222L, 4.5045L},     {u"6,3", 0.245L, 4.08163L},
    {u"6,5", 0.26L, 3.84615L},   {u"7", 0.302L, 3.31126L},    {u"8", 0.394L, 2.53807L},    {u"9", 0.499L, 2.00401L},
    {u"10", 0.616L, 1.62338L},   {u"11", 0.746L, 1.34048L},   {u"12", 0.887L, 1.1274L},    {u"13", 1.04L, 0.96154L},
    {u"14", 1.21L, 0.82645L},    {u"15", 1.39L, 0.71942L},    {u"16", 1.58L, 0.63291L},    {u"17", 1.78L, 0.5618L},
    {u"18", 2.0L, 0.5L},         {u"19", 2.22L, 0.45045L},    {u"20", 2.46L, 0.4065L},     {u"21", 2.72L, 0.36765L},
    {u"22", 2.98L, 0.33557L},    {u"23", 3.26L, 0.30675L},    {u"24", 3.55L, 0.28169L},    {u"25", 3.85L, 0.25974L},
    {u"26", 4.17L, 0.23981L},    {u"27", 4.49L, 0.22272L},    {u"28", 4.83L, 0.20704L},    {u"29", 5.18L, 0.19305L},
    {u"30", 5.55L, 0.18018L},    {u"31", 5.92L, 0.16892L},    {u"32", 6.31L, 0.15848L},    {u"33", 6.71L, 0.14903L},
    {u"34", 7.12L, 0.14045L},    {u"35", 7.55L, 0.13245L},    {u"36", 7.99L, 0.12516L},    {u"37", 8.44L, 0.11848L},
    {u"38", 8.9L, 0.11236L},     {u"39", 9.37L, 0.10672L},    {u"40", 9.86L, 0.10142L},    {u"41", 10.36L, 0.09653L},
    {u"42", 10.87L, 0.092L},     {u"43", 11.39L, 0.0878L},    {u"44", 11.93L, 0.08382L},   {u"45", 12.48L, 0.08013L},
    {u"46", 13.04L, 0.07669L},   {u"47", 13.61L, 0.07348L},   {u"48", 14.2L, 0.07042L},    {u"50", 15.41L, 0.06489L},
    {u"52", 16.66L, 0.06002L},   {u"53", 17.31L, 0.05777L},   {u"54", 17.97L, 0.05565L},   {u"55", 18.64L, 0.05365L},
    {u"56", 19.32L, 0.05176L},   {u"58", 20.73L, 0.04824L},   {u"60", 22.18L, 0.04509L},   {u"62", 23.69L, 0.04221L},
    {u"63", 24.46L, 0.04088L},   {u"65", 26.04L, 0.0384L},    {u"67", 27.66L, 0.03615L},   {u"68", 28.49L, 0.0351L},
    {u"70", 30.2L, 0.03311L},    {u"72", 31.95L, 0.0313L},    {u"75", 34.66L, 0.02885L},   {u"78", 37.49L, 0.02667L},
    {u"80", 39.44L, 0.02535L},   {u"82", 41.43L, 0.02414L},   {u"87", 46.64L, 0.02144L},   {u"90", 49.91L, 0.02004L},
    {u"92", 52.16L, 0.01917L},   {u"95", 55.61L, 0.01798L},   {u"97", 57.98L, 0.01725L},   {u"100", 61.62L, 0.01623L},
    {u"105", 67.94L, 0.01472L},  {u"110", 74.56L, 0.01341L},  {u"115", 81.5L, 0.01227L},   {u"120", 88.74L, 0.01127L},
    {u"125", 96.29L, 0.01039L},  {u"130", 104.14L, 0.0096L},  {u"135", 112.31L, 0.0089L},  {u"140", 120.78L, 0.00828L},
    {u"145", 129.56L, 0.00772L}, {u"150", 138.65L, 0.00721L}, {u"155", 148.05L, 0.00675L}, {u"160", 157.75L, 0.00634L},
    {u"165", 167.77L, 0.00596L}, {u"170", 178.09L, 0.00562L}, {u"175", 188.72L, 0.0053L},  {u"180", 199.66L, 0.00501L},
    {u"185", 210.9L, 0.00474L},  {u"190", 222.46L, 0.0045L},  {u"195", 234.32L, 0.00427L}, {u"200", 246.49L, 0.00406L},
    {u"210", 271.76L, 0.00368L}, {u"220", 298.25L, 0.00335L}, {u"230", 325.98L, 0.00307L}, {u"240", 354.95L, 0.00282L},
    {u"250", 385.14L, 0.0026L},  {u"260", 416.57L, 0.0024L},  {u"270", 449.23L, 0.00223L},
};

// The two bar stock pages differ in their names, their size captions and their tables. A new size,
// picked or typed, puts the input back to 1 and empties the result.
PageDescription barStockPage(const ComponentNumbers &names, const QString &sizeCaption, std::span<const Row> sizes,
                             const QString &sizeUnitName, const UnitWords &units)
{
    PageDescription page;
    page.names = names;
    page.layout = {.modeGroup = {24, 16, 321, 105},
                   .sizeCaption = {64, 144},
                   .sizeCombo = {56, 160, 89},
                   .inputCaption = {216, 144},
                   .inputEdit = {200, 160, 65},
                   .inputUnit = {272, 168},
                   .resultBox = {24, 208, 321, 105},
                   .resultCaption = {48, 64},
                   .resultEdit = {96, 56, 121},
                   .resultUnit = {232, 64},
                   .calcButton = {176, 328, 75, 25},
                   .clearButton = {264, 328, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = sizeCaption;
    page.extras = {{Extra::Label, sizeUnitName, SMillimetresUnit, {152, 168}}};
    page.sizes = sizes;
    page.calcCaption = SComputeButtonCaption;
    page.noChoiceText = SNotSelected;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::Input, ClearStep::Result, ClearStep::SizeHeader};
    page.on.sizeComboChange = pattern::resetInput;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace

PageDescription squareBarStockPage(const UnitWords &units)
{
    return barStockPage({.modeGroup = 29,
                         .sizeCaption = 164,
                         .sizeCombo = 38,
                         .inputCaption = 166,
                         .inputEdit = 58,
                         .inputUnit = 167,
                         .resultBox = 30,
                         .resultCaption = 168,
                         .resultEdit = 59,
                         .resultUnit = 169,
                         .calcButton = 59,
                         .clearButton = 60},
                        SSquareSideCaption, squareBarStock, "Label165", units);
}

PageDescription roundBarStockPage(const UnitWords &units)
{
    return barStockPage({.modeGroup = 30,
                         .sizeCaption = 170,
                         .sizeCombo = 39,
                         .inputCaption = 172,
                         .inputEdit = 60,
                         .inputUnit = 173,
                         .resultBox = 31,
                         .resultCaption = 174,
                         .resultEdit = 61,
                         .resultUnit = 175,
                         .calcButton = 61,
                         .clearButton = 62},
                        SRoundDiameterCaption, roundBarStock, "Label171", units);
}

} // namespace metal
