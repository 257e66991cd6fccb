#include "balls.h"

namespace metal {

namespace {

const QString SBallDiameterCaption = QStringLiteral("Номинальный диаметр, мм.:");

// Kilograms per ball and balls per kilogram of each nominal diameter.
constexpr Row balls[] = {
    {u"15", 0.014L, 71.42857L},  {u"20", 0.033L, 30.30303L}, {u"25", 0.064L, 15.625L},  {u"31,5", 0.128L, 7.8125L},
    {u"41,5", 0.294L, 3.40136L}, {u"52", 0.58L, 1.72414L},   {u"62", 0.98L, 1.02041L},  {u"73", 1.6L, 0.625L},
    {u"83", 2.35L, 0.42553L},    {u"94", 3.41L, 0.29326L},   {u"104", 4.62L, 0.21645L}, {u"114", 6.09L, 0.1642L},
    {u"125", 8.03L, 0.12453L},
};

} // namespace

PageDescription ballsPage(const UnitWords &units)
{
    PageDescription page;
    page.names = {.modeGroup = 7,
                  .sizeCaption = 27,
                  .sizeCombo = 6,
                  .inputCaption = 28,
                  .inputEdit = 11,
                  .inputUnit = 29,
                  .resultBox = 6,
                  .resultCaption = 30,
                  .resultEdit = 12,
                  .resultUnit = 31,
                  .calcButton = 12,
                  .clearButton = 13};
    // The long size caption pushes the input to the right.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 184;
    at.inputUnit.left = 256;
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesUnit);
    page.sizeCaption = SBallDiameterCaption;
    page.sizes = balls;
    page.precision = 4;
    page.resultInDouble = true;
    return page;
}

} // namespace metal
