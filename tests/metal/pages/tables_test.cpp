/*
 * Checks the factor tables behind the size-list pages, driving each case on a fresh PageDriver.
 * Each case picks the sizes, calculates in the starting mode, switches to mode 1, calculates again
 * and compares both result texts. Three case tables cover the one-list pages, the series of page 3
 * chosen through RadioGroup3, and the pages with both a size and a sub-size list. The misprinted
 * rows run alongside the regular ones. controlsOf supplies each page's control names, so
 * expectBothModes serves every page.
 */
#include "page_controls.h"

// A few rows of every factor table, read through the real pages with the input 1: the first and
// the last row and the irregular ones, in both modes. The expected texts are the tabulated
// factors, written with the Russian decimal comma.

namespace {

// Calculates with the input 1 in both modes for the sizes chosen; the mode change between them
// clears the page but keeps the lists' positions.
void expectBothModes(const PageDriver &p, const PageControls &c, const QString &mass, const QString &reverse)
{
    // The page is fresh, so this first calculation runs in the starting mode and gives the mass
    // factor.
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), mass);
    p.choose(c.mode, 1);
    // The mode change must put the input back to 1, or the reverse factor would belong to another
    // input.
    EXPECT_EQ(p.text(c.input), "1");
    p.click(c.calc);
    EXPECT_EQ(p.text(c.result), reverse);
}

// position is the list index whose text must equal item. mass and reverse are the expected results
// in the starting mode and in mode 1.
struct RowCase {
    int page;
    int position;
    QString item;
    QString mass;
    QString reverse;
};

// The reverse factor is the inverse of the mass factor, rounded. For example, 1 / 27,8 ≈ 0,03597
// and 1 / 124 ≈ 0,00806.
const RowCase rowCases[] = {
    {1, 1, "24ДБ1", "27,8", "0,03597"}, {1, 9, "40ДШ1", "124", "0,00806"},     {1, 10, "50ДШ1", "155", "0,00645"},
    {2, 1, "14С", "16,9", "0,05917"},   {2, 6, "27Са", "47", "0,02128"},       {2, 12, "45М", "77,6", "0,01289"},
    {4, 1, "10", "9,46", "0,10571"},    {4, 15, "30", "36,5", "0,0274"},       {4, 23, "60", "108", "0,00926"},
    {5, 1, "10Б1", "8,1", "0,12346"},   {5, 35, "100Б41", "314,5", "0,00318"}, {13, 1, "5", "4,84", "0,20661"},
    {13, 6, "14", "12,3", "0,0813"},    {13, 22, "40", "48,3", "0,0207"},      {15, 1, "5П", "4,84", "0,20661"},
    {15, 6, "14П", "12,3", "0,0813"},   {15, 22, "40П", "48,3", "0,0207"},     {16, 1, "18С", "20,2", "0,0495"},
    {16, 4, "30С", "39,1", "0,02558"},  {17, 1, "8В", "9,26", "0,10799"},      {17, 3, "18В", "34,04", "0,02938"},
    {17, 4, "20В", "22,63", "0,04419"}, {17, 10, "30В-2", "55,88", "0,0179"},
};

// The rows whose printed factors were plain misprints hold the standard's values.
const RowCase misprintedRows[] = {
    {1, 3, "35ДБ1", "33,6", "0,02976"}, // printed 49,1 and 0,02037 (swapped with 36ДБ1)
    {1, 4, "36ДБ1", "49,1", "0,02037"}, // printed 33,6 and 0,02976
    {4, 16, "30а", "39,2", "0,02551"},  // printed 36,5 and 0,0274
    {5, 9, "18Б2", "18,8", "0,05319"},  // printed 23,95 and 0,04175
};

TEST(FactorTables, OneListPages)
{
    // Regular and misprinted rows go through one loop.
    QList<RowCase> rows(std::begin(rowCases), std::end(rowCases));
    rows << QList<RowCase>(std::begin(misprintedRows), std::end(misprintedRows));
    for (const RowCase &row : rows) {
        SCOPED_TRACE(QString("abcPage%1 %2").arg(row.page).arg(row.item).toStdString());
        // A new page for each row, so no earlier pick or mode carries into the next row.
        PageDriver p(row.page);
        const PageControls &c = controlsOf(row.page);
        EXPECT_EQ(p.combo(c.size)->itemText(row.position), row.item);
        p.pick(c.size, row.position);
        expectBothModes(p, c, row.mass, row.reverse);
    }
}

// series is the RadioGroup3 button to choose before the size is picked.
struct SeriesCase {
    int series;
    int position;
    QString item;
    QString mass;
    QString reverse;
};

const SeriesCase seriesCases[] = {
    {0, 1, "20Б1", "21,3", "0,04695"},     {0, 5, "30Б2", "36,7", "0,02725"}, // printed 46,78 and 0,02138, a misprint
    {0, 17, "60Б2", "105,531", "0,00948"}, {0, 29, "61Б2А", "114,3", "0,00875"}, {1, 1, "20Ш1", "30,6", "0,03268"},
    {1, 15, "50Ш2С", "128", "0,00781"},    {2, 1, "20Д1А", "26,7", "0,03745"},   {2, 4, "25Д3А", "38,8", "0,02577"},
    {3, 1, "31У3А", "28,5", "0,03509"},    {3, 2, "31У4А", "32,9", "0,0304"},    {3, 3, "36У1А", "32,9", "0,0304"},
    {3, 9, "61У2А", "93,1", "0,01074"},    {4, 1, "20К1", "41,4", "0,02415"},    {4, 8, "30К3", "105,8", "0,00945"},
    {4, 9, "30К4", "105,8", "0,00945"},    {4, 34, "40К9С", "168", "0,00595"},
};

TEST(FactorTables, SeriesOfTheSeriesBeamPage)
{
    for (const SeriesCase &row : seriesCases) {
        SCOPED_TRACE(QString("series %1 %2").arg(row.series).arg(row.item).toStdString());
        PageDriver p(3);
        const PageControls &c = controlsOf(3);
        // Series 0 is left as the fresh page's starting choice, so it is not chosen explicitly.
        if (row.series != 0)
            p.choose("RadioGroup3", row.series);
        EXPECT_EQ(p.combo(c.size)->itemText(row.position), row.item);
        p.pick(c.size, row.position);
        expectBothModes(p, c, row.mass, row.reverse);
    }
}

// The sub-size texts keep the page's own separators: some use a comma, some a dot.
struct PairCase {
    int page;
    int sizePosition;
    QString size;
    int subSizePosition;
    QString subSize;
    QString mass;
    QString reverse;
};

const PairCase pairCases[] = {
    {18, 0, "20", 0, "3", "0,89", "1,123"},          {18, 2, "28", 0, "3", "1,27", "0,784"},
    {18, 11, "70", 0, "4,5", "4,87", "0,205"},       {18, 15, "100", 0, "6,5", "10,06", "0,099"},
    {18, 20, "180", 1, "12", "33,12", "0,0301"},     {18, 23, "250", 4, "25", "93,97", "0,011"},
    {18, 23, "250", 5, "28", "104,5", "0,0095"},     {18, 23, "250", 6, "30", "111,44", "0,0089"},
    {18, 23, "250", 7, "35", "128,51", "0,0077"},    {22, 1, "25/16", 1, "3", "0,91", "1,0989"},
    {22, 11, "70/45", 1, "5", "4,39", "0,22779"},    {22, 15, "90/56", 1, "5.5", "6,17", "0,16207"},
    {22, 18, "110/70", 1, "6.5", "8,98", "0,11136"}, {22, 23, "200/125", 4, "16", "39,07", "0,0256"},
    {23, 1, "36", 1, "3", "1,57", "0,63694"},        {23, 2, "40", 1, "2.5", "1,48", "0,67568"},
    {23, 6, "80", 3, "5", "5,93", "0,16863"},        {23, 7, "100", 2, "5", "7,5", "0,13333"},
    {23, 9, "160", 1, "4", "9,76", "0,10246"},
};

TEST(FactorTables, TwoListPages)
{
    for (const PairCase &pair : pairCases) {
        // The trace names the page and both sizes, so a failing row can be found among many.
        SCOPED_TRACE(QString("abcPage%1 %2 x %3").arg(pair.page).arg(pair.size, pair.subSize).toStdString());
        PageDriver p(pair.page);
        const PageControls &c = controlsOf(pair.page);
        EXPECT_EQ(p.combo(c.size)->itemText(pair.sizePosition), pair.size);
        p.pick(c.size, pair.sizePosition);
        // The sub-size item is checked only after the size pick.
        EXPECT_EQ(p.combo(c.subSize)->itemText(pair.subSizePosition), pair.subSize);
        p.pick(c.subSize, pair.subSizePosition);
        expectBothModes(p, c, pair.mass, pair.reverse);
    }
}

} // namespace
