#include "beams.h"

namespace metal {

namespace {

const QString SBrandCaption = QStringLiteral("Марка:");
const QString SBeamNumberCaption = QStringLiteral("Номер балки:");
const QString SSeriesGroupCaption = QStringLiteral("СТО АСЧМ 20-93");

// Kilograms per metre and metres per kilogram of each beam. Where the printed table had a plain
// misprint (35ДБ1 and 36ДБ1 swapped; 30Б2 of the normal series, 30а, 18Б2), the row holds the
// standard's mass and its reverse.
constexpr Row additionalSeriesBeams[] = {
    {u"24ДБ1", 27.8L, 0.03597L},  {u"27ДБ1", 31.9L, 0.03135L}, {u"35ДБ1", 33.6L, 0.02976L},
    {u"36ДБ1", 49.1L, 0.02037L},  {u"40ДБ1", 39.7L, 0.02519L}, {u"45ДБ1", 52.6L, 0.01901L},
    {u"45ДБ2", 65.0L, 0.01538L},  {u"30ДШ1", 72.7L, 0.01376L}, {u"40ДШ1", 124.0L, 0.00806L},
    {u"50ДШ1", 155.0L, 0.00645L},
};

constexpr Row specialBeams[] = {
    {u"14С", 16.9L, 0.05917L}, {u"20С", 27.9L, 0.03584L},  {u"20Са", 31.1L, 0.03215L}, {u"22С", 33.1L, 0.03021L},
    {u"27С", 42.8L, 0.02336L}, {u"27Са", 47.0L, 0.02128L}, {u"36С", 71.3L, 0.01403L},  {u"18М", 25.8L, 0.03876L},
    {u"24М", 38.3L, 0.02611L}, {u"30М", 50.2L, 0.01992L},  {u"36М", 57.9L, 0.01727L},  {u"45М", 77.6L, 0.01289L},
};

constexpr Row hotRolledBeams[] = {
    {u"10", 9.46L, 0.10571L}, {u"12", 11.5L, 0.08696L},  {u"14", 13.7L, 0.07299L},  {u"16", 15.9L, 0.06289L},
    {u"18", 18.4L, 0.05435L}, {u"18а", 19.9L, 0.05025L}, {u"20", 21.0L, 0.04762L},  {u"20а", 22.7L, 0.04405L},
    {u"22", 24.0L, 0.04167L}, {u"22а", 25.8L, 0.03876L}, {u"24", 27.3L, 0.03663L},  {u"24а", 29.4L, 0.03401L},
    {u"27", 31.5L, 0.03175L}, {u"27а", 33.9L, 0.0295L},  {u"30", 36.5L, 0.0274L},   {u"30а", 39.2L, 0.02551L},
    {u"33", 42.2L, 0.0237L},  {u"36", 48.6L, 0.02058L},  {u"40", 57.0L, 0.01754L},  {u"45", 66.5L, 0.01504L},
    {u"50", 78.5L, 0.01274L}, {u"55", 92.6L, 0.0108L},   {u"60", 108.0L, 0.00926L},
};

constexpr Row parallelFlangeBeams[] = {
    {u"10Б1", 8.1L, 0.12346L},   {u"12Б1", 8.7L, 0.11494L},     {u"12Б2", 10.4L, 0.09615L},
    {u"14Б1", 10.5L, 0.09524L},  {u"14Б2", 12.9L, 0.07752L},    {u"16Б1", 12.7L, 0.07874L},
    {u"16Б2", 15.8L, 0.06329L},  {u"18Б1", 15.4L, 0.06494L},    {u"18Б2", 18.8L, 0.05319L},
    {u"20Б1", 22.4L, 0.04464L},  {u"23Б1", 25.8L, 0.03876L},    {u"26Б1", 28.0L, 0.03571L},
    {u"26Б2", 31.2L, 0.03205L},  {u"30Б1", 32.9L, 0.0304L},     {u"30Б2", 36.6L, 0.02732L},
    {u"35Б1", 38.9L, 0.02571L},  {u"35Б2", 43.3L, 0.02309L},    {u"40Б1", 48.1L, 0.02079L},
    {u"40Б2", 54.7L, 0.01828L},  {u"45Б1", 59.8L, 0.01672L},    {u"45Б2", 67.5L, 0.01481L},
    {u"50Б1", 73.0L, 0.0137L},   {u"50Б2", 80.7L, 0.01239L},    {u"55Б1", 89.0L, 0.01124L},
    {u"55Б2", 97.9L, 0.01021L},  {u"60Б1", 106.2L, 0.00942L},   {u"60Б2", 115.6L, 0.00865L},
    {u"70Б1", 129.3L, 0.00773L}, {u"70Б2", 144.2L, 0.00693L},   {u"80Б1", 159.5L, 0.00627L},
    {u"80Б2", 177.9L, 0.00562L}, {u"100Б1", 230.6L, 0.00434L},  {u"100Б2", 258.2L, 0.00387L},
    {u"100Б3", 285.7L, 0.0035L}, {u"100Б41", 314.5L, 0.00318L},
};

constexpr Row normalBeams[] = {
    {u"20Б1", 21.3L, 0.04695L},   {u"25Б1", 25.7L, 0.03891L},    {u"25Б2", 29.6L, 0.03378L},
    {u"30Б1", 32.0L, 0.03125L},   {u"30Б2", 36.7L, 0.02725L},    {u"35Б1", 41.4L, 0.02415L},
    {u"35Б2", 49.6L, 0.02016L},   {u"40Б1", 56.6L, 0.01767L},    {u"40Б2", 66.0L, 0.01515L},
    {u"45Б1", 66.2L, 0.01511L},   {u"45Б2", 76.0L, 0.01316L},    {u"50Б1", 72.5L, 0.01379L},
    {u"50Б2", 79.5L, 0.01258L},   {u"55Б1", 89.0L, 0.01124L},    {u"55Б2", 97.9L, 0.01021L},
    {u"60Б1", 94.6L, 0.01057L},   {u"60Б2", 105.531L, 0.00948L}, {u"31Б1А", 38.9L, 0.02571L},
    {u"31Б2А", 44.8L, 0.02232L},  {u"31Б3А", 52.5L, 0.01905L},   {u"36Б1А", 45.1L, 0.02217L},
    {u"36Б2А", 50.7L, 0.01972L},  {u"36Б3А", 56.8L, 0.01761L},   {u"41Б1А", 53.7L, 0.01862L},
    {u"41Б2А", 59.8L, 0.01672L},  {u"46Б1А", 74.5L, 0.01342L},   {u"46Б2А", 82.2L, 0.01217L},
    {u"61Б1А", 102.5L, 0.00976L}, {u"61Б2А", 114.3L, 0.00875L},
};

constexpr Row wideFlangeBeams[] = {
    {u"20Ш1", 30.6L, 0.03268L},   {u"25Ш1", 44.1L, 0.02268L},  {u"30Ш1", 56.8L, 0.01761L},
    {u"30Ш2", 68.6L, 0.01458L},   {u"35Ш1", 65.3L, 0.01531L},  {u"35Ш2", 79.7L, 0.01255L},
    {u"40Ш1", 88.6L, 0.01129L},   {u"40Ш2", 106.7L, 0.00937L}, {u"45Ш1", 123.5L, 0.0081L},
    {u"50Ш1", 114.2L, 0.00876L},  {u"50Ш2", 138.4L, 0.00723L}, {u"50Ш3", 156.1L, 0.00641L},
    {u"50Ш4", 173.38L, 0.00577L}, {u"30Ш2С", 65.4L, 0.01529L}, {u"50Ш2С", 128.0L, 0.00781L},
};

constexpr Row mediumFlangeBeams[] = {
    {u"20Д1А", 26.7L, 0.03745L},
    {u"20Д2А", 31.5L, 0.03175L},
    {u"25Д2А", 32.9L, 0.0304L},
    {u"25Д3А", 38.8L, 0.02577L},
};

constexpr Row narrowFlangeBeams[] = {
    {u"31У3А", 28.5L, 0.03509L}, {u"31У4А", 32.9L, 0.0304L},   {u"36У1А", 32.9L, 0.0304L},
    {u"36У2А", 39.2L, 0.02551L}, {u"41У1А", 50.29L, 0.01988L}, {u"41У2А", 46.5L, 0.02151L},
    {u"46У3А", 68.8L, 0.01453L}, {u"61У1А", 82.7L, 0.01209L},  {u"61У2А", 93.1L, 0.01074L},
};

constexpr Row columnBeams[] = {
    {u"20К1", 41.4L, 0.02415L},    {u"20К2", 49.9L, 0.02004L},   {u"25К1", 62.6L, 0.01597L},
    {u"25К2", 72.4L, 0.01381L},    {u"25К3", 80.2L, 0.01247L},   {u"30К1", 87.0L, 0.01149L},
    {u"30К2", 94.0L, 0.01064L},    {u"30К3", 105.8L, 0.00945L},  {u"30К4", 105.8L, 0.00945L},
    {u"35К1", 109.1L, 0.00917L},   {u"35К2", 136.5L, 0.00733L},  {u"40К1", 146.6L, 0.00682L},
    {u"40К2", 171.7L, 0.00582L},   {u"40К3", 200.1L, 0.005L},    {u"40К4", 231.9L, 0.00431L},
    {u"40К5", 290.8L, 0.00344L},   {u"42КС", 23.8L, 0.04202L},   {u"15К1С", 31.5L, 0.03175L},
    {u"15К1А", 22.6L, 0.04425L},   {u"15К2А", 30.1L, 0.03322L},  {u"15К3А", 37.4L, 0.02674L},
    {u"20К2А", 46.0L, 0.02174L},   {u"20К3А", 52.2L, 0.01916L},  {u"20К4А", 59.3L, 0.01686L},
    {u"20К5А", 71.5L, 0.01399L},   {u"20К4С", 56.2L, 0.01779L},  {u"25К1АС", 63.5L, 0.01575L},
    {u"25К4С", 64.4L, 0.01553L},   {u"30К3С", 84.5L, 0.01183L},  {u"31К1АС", 79.2L, 0.01263L},
    {u"31К3АС", 111.4L, 0.00898L}, {u"35К3С", 106.0L, 0.00943L}, {u"35К4С", 131.0L, 0.00763L},
    {u"40К9С", 168.0L, 0.00595L},
};

constexpr Kind series[] = {
    {u"Нормальные", u"Текущий расчет: СТО АСЧМ 20-93 - нормальные", normalBeams},
    {u"Широкополочные", u"Текущий расчет: СТО АСЧМ 20-93 - широкополочные", wideFlangeBeams},
    {u"Среднеполочные", u"Текущий расчет: СТО АСЧМ 20-93 - среднеполочные", mediumFlangeBeams},
    {u"Узкополочные", u"Текущий расчет: СТО АСЧМ 20-93 - узкополочные", narrowFlangeBeams},
    {u"Колонные", u"Текущий расчет: СТО АСЧМ 20-93 - колонные", columnBeams},
};

PageDescription beamPage(const ComponentNumbers &names, std::span<const Row> beams, const UnitWords &units)
{
    PageDescription page;
    page.names = names;
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    page.sizeCaption = SBeamNumberCaption;
    page.sizes = beams;
    return page;
}

} // namespace

PageDescription additionalSeriesBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 2,
                                     .sizeCaption = 6,
                                     .sizeCombo = 2,
                                     .inputCaption = 8,
                                     .inputEdit = 3,
                                     .inputUnit = 9,
                                     .resultBox = 2,
                                     .resultCaption = 10,
                                     .resultEdit = 4,
                                     .resultUnit = 11,
                                     .calcButton = 4,
                                     .clearButton = 3},
                                    additionalSeriesBeams, units);
    page.modeGroupCaption = SModeGroupCaption;
    page.sizeCaption = SBrandCaption;
    page.calcCaption = SComputeButtonCaption;
    return page;
}

PageDescription specialBeamPage(const UnitWords &units)
{
    return beamPage({.modeGroup = 1,
                     .sizeCaption = 1,
                     .sizeCombo = 1,
                     .inputCaption = 2,
                     .inputEdit = 1,
                     .inputUnit = 3,
                     .resultBox = 1,
                     .resultCaption = 4,
                     .resultEdit = 2,
                     .resultUnit = 5,
                     .calcButton = 2,
                     .clearButton = 1},
                    specialBeams, units);
}

PageDescription seriesBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 4,
                                     .kindGroup = 3,
                                     .sizeCaption = 12,
                                     .sizeCombo = 3,
                                     .inputCaption = 13,
                                     .inputEdit = 5,
                                     .inputUnit = 14,
                                     .resultBox = 3,
                                     .resultCaption = 15,
                                     .resultEdit = 6,
                                     .resultUnit = 16,
                                     .calcButton = 7,
                                     .clearButton = 6},
                                    {}, units);
    page.kindGroupCaption = SSeriesGroupCaption;
    page.kinds = series;
    page.sizeText = SNoSelection;
    // The series group stands at the top left, beside the mode group.
    Layout &at = page.layout;
    at.kindGroup = {24, 16, 153, 121};
    at.modeGroup = {184, 16, 145, 121};
    for (Place *below : {&at.sizeCaption, &at.sizeCombo, &at.inputCaption, &at.inputEdit, &at.inputUnit, &at.resultBox})
        below->top += 8;
    return page;
}

PageDescription hotRolledBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 5,
                                     .sizeCaption = 17,
                                     .sizeCombo = 4,
                                     .inputCaption = 18,
                                     .inputEdit = 7,
                                     .inputUnit = 19,
                                     .resultBox = 4,
                                     .resultCaption = 20,
                                     .resultEdit = 8,
                                     .resultUnit = 21,
                                     .calcButton = 9,
                                     .clearButton = 8},
                                    hotRolledBeams, units);
    page.sizeText = SNoSelection;
    return page;
}

PageDescription parallelFlangeBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({.modeGroup = 6,
                                     .sizeCaption = 22,
                                     .sizeCombo = 5,
                                     .inputCaption = 23,
                                     .inputEdit = 9,
                                     .inputUnit = 24,
                                     .resultBox = 5,
                                     .resultCaption = 25,
                                     .resultEdit = 10,
                                     .resultUnit = 26,
                                     .calcButton = 10,
                                     .clearButton = 11},
                                    parallelFlangeBeams, units);
    page.sizeText = SNoSelection;
    return page;
}

} // namespace metal
