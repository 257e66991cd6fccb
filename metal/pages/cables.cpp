#include "cables.h"

namespace metal {

namespace {

const QString SCableMassByLength = QStringLiteral("Расчет массы кабеля по длине");
const QString SCableLengthByMass = QStringLiteral("Расчет длины кабеля по массе");
const QString SCableSizeCaption = QStringLiteral("Сечение :");
const QString SLengthInMetresCaption = QStringLiteral("Длина, м.");
const QString SMassInKilogramsCaption = QStringLiteral("Масса, кг.");

// Kilograms per metre of each core layout (cores × cross-section in mm²); the length of a mass is
// the mass divided by them.
constexpr Row aluminiumCables[] = {
    {u"2 х 2,5", 0.075L},     {u"2 х 4", 0.097L},       {u"2 х 6", 0.116L},       {u"2 х 10", 0.168L},
    {u"3 х 2,5", 0.091L},     {u"3 х 4", 0.121L},       {u"3 х 6", 0.147L},       {u"3 х 10", 0.218L},
    {u"3 х 16", 0.292L},      {u"4 х 2,5", 0.11L},      {u"4 х 4", 0.147L},       {u"4 х 6", 0.18L},
    {u"4 х 10", 0.272L},      {u"4 х 16", 0.383L},      {u"4 х 25", 0.554L},      {u"4 х 35", 0.718L},
    {u"4 х 50", 0.973L},      {u"4 х 70", 1.34L},       {u"4 х 95", 1.721L},      {u"4 х 120", 2.112L},
    {u"4 х 150", 2.556L},     {u"4 х 185", 3.105L},     {u"3 х 4 + 2,5", 0.14L},  {u"3 х 6 + 4", 0.174L},
    {u"3 х 10 + 6", 0.253L},  {u"3 х 16 + 10", 0.363L}, {u"3 х 25 + 16", 0.518L}, {u"3 х 35 + 16", 0.651L},
    {u"3 х 50 + 25", 0.886L}, {u"3 х 70 + 25", 1.176L},
};

constexpr Row copperCables[] = {
    {u"2 х 1,5", 0.067L},     {u"2 х 2,5", 0.104L},      {u"2 х 4", 0.143L},        {u"2 х 6", 0.185L},
    {u"3 х 1,5", 0.09L},      {u"3 х 2,5", 0.14L},       {u"3 х 4", 0.197L},        {u"3 х 6", 0.259L},
    {u"3 х 10", 0.407L},      {u"4 х 1,5", 0.123L},      {u"4 х 2,5", 0.174L},      {u"4 х 4", 0.278L},
    {u"4 х 6", 0.361L},       {u"4 х 10", 0.536L},       {u"4 х 16", 0.803L},       {u"4 х 25", 1.207L},
    {u"4 х 35", 1.615L},      {u"4 х 50", 2.247L},       {u"4 х 70", 3.106L},       {u"4 х 95", 4.118L},
    {u"3 х 4 + 2,5", 0.259L}, {u"3 х 6 + 4", 0.342L},    {u"3 х 10 + 6", 0.495L},   {u"3 х 16 + 10", 0.744L},
    {u"3 х 25 + 16", 1.113L}, {u"3 х 35 + 16", 1.429L},  {u"3 х 50 + 25", 2.005L},  {u"3 х 70 + 25", 2.66L},
    {u"3 х 95 + 50", 3.728L}, {u"3 х 120 + 70", 4.514L}, {u"3 х 150 + 70", 5.632L}, {u"3 х 185 + 95", 5.73L},
};

// The cable pages are twins: the pattern's steps with their units in the captions, the size list
// without a header item, the length of a mass by division and the result kept in double precision
// with five significant digits. With no cable chosen they write the pattern's no-choice text (a
// plain 0 there would pass for a result).
PageDescription cablePage(const ComponentNumbers &names, std::span<const Row> cables)
{
    PageDescription page;
    page.names = names;
    page.modeGroupCaption = SCalcConditionsCaption;
    page.modeItems = {SCableMassByLength, SCableLengthByMass};
    // No unit captions: the units stand in the captions.
    page.words = {SLengthInMetresCaption, {}, SMassInKilogramsCaption, {}};
    page.sizeCaption = SCableSizeCaption;
    page.sizeText = SChoice;
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    page.resultText = QStringLiteral("0");
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    page.sizes = cables;
    page.sizeHeader = false;
    page.reverseRule = perMassFactor;
    page.precision = 5;
    page.resultInDouble = true;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SChoice;
    return page;
}

} // namespace

PageDescription aluminiumCablePage(const UnitWords &)
{
    return cablePage({.modeGroup = 56,
                      .sizeCaption = 50,
                      .sizeCombo = 76,
                      .inputCaption = 123,
                      .inputEdit = 117,
                      .resultBox = 56,
                      .resultCaption = 347,
                      .resultEdit = 118,
                      .calcButton = 111,
                      .clearButton = 77},
                     aluminiumCables);
}

PageDescription copperCablePage(const UnitWords &)
{
    return cablePage({.modeGroup = 57,
                      .sizeCaption = 348,
                      .sizeCombo = 77,
                      .inputCaption = 349,
                      .inputEdit = 119,
                      .resultBox = 57,
                      .resultCaption = 350,
                      .resultEdit = 120,
                      .calcButton = 113,
                      .clearButton = 112},
                     copperCables);
}

} // namespace metal
