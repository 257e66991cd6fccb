#include "angles.h"

#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

namespace metal {

namespace {

const QString SFlangeWidthCaption = QStringLiteral("Ширина полки, мм.");
const QString SFlangeThicknessCaption = QStringLiteral("Толщина полки, мм.");

// Kilograms per metre and metres per kilogram of each flange width (or size) and thickness.
// The reverse factors of the equal angles are cut to three places, a few to four, as tabulated.
constexpr PairRow equalAngles[] = {
    {u"20", u"3", 0.89L, 1.123L},      {u"20", u"4", 1.15L, 0.869L},      {u"25", u"3", 1.12L, 0.892L},
    {u"25", u"4", 1.46L, 0.684L},      {u"28", u"3", 1.27L, 0.784L},      {u"30", u"3", 1.36L, 0.735L},
    {u"30", u"4", 1.78L, 0.561L},      {u"32", u"3", 1.46L, 0.684L},      {u"32", u"4", 1.91L, 0.523L},
    {u"35", u"3", 1.6L, 0.625L},       {u"35", u"4", 2.1L, 0.476L},       {u"35", u"5", 2.58L, 0.387L},
    {u"40", u"3", 1.85L, 0.54L},       {u"40", u"4", 2.42L, 0.413L},      {u"40", u"5", 2.98L, 0.335L},
    {u"45", u"3", 2.08L, 0.48L},       {u"45", u"4", 2.73L, 0.366L},      {u"45", u"5", 3.37L, 0.296L},
    {u"50", u"3", 2.32L, 0.431L},      {u"50", u"4", 3.05L, 0.327L},      {u"50", u"5", 3.77L, 0.265L},
    {u"50", u"6", 4.47L, 0.223L},      {u"56", u"4", 3.44L, 0.29L},       {u"56", u"5", 4.25L, 0.235L},
    {u"63", u"4", 3.9L, 0.256L},       {u"63", u"5", 4.81L, 0.207L},      {u"63", u"6", 5.72L, 0.174L},
    {u"70", u"4,5", 4.87L, 0.205L},    {u"70", u"5", 5.38L, 0.185L},      {u"70", u"6", 6.39L, 0.156L},
    {u"70", u"7", 7.39L, 0.135L},      {u"70", u"8", 8.37L, 0.119L},      {u"75", u"5", 5.8L, 0.172L},
    {u"75", u"6", 6.89L, 0.145L},      {u"75", u"7", 7.96L, 0.125L},      {u"75", u"8", 9.02L, 0.11L},
    {u"75", u"9", 10.07L, 0.099L},     {u"80", u"5,5", 6.78L, 0.147L},    {u"80", u"6", 7.36L, 0.135L},
    {u"80", u"7", 8.51L, 0.117L},      {u"80", u"8", 9.65L, 0.103L},      {u"90", u"6", 8.33L, 0.12L},
    {u"90", u"7", 9.64L, 0.103L},      {u"90", u"8", 10.93L, 0.091L},     {u"90", u"9", 12.2L, 0.081L},
    {u"100", u"6,5", 10.06L, 0.099L},  {u"100", u"7", 10.79L, 0.092L},    {u"100", u"8", 12.25L, 0.081L},
    {u"100", u"10", 15.1L, 0.066L},    {u"100", u"12", 17.9L, 0.055L},    {u"100", u"14", 20.63L, 0.048L},
    {u"100", u"16", 23.3L, 0.042L},    {u"110", u"7", 11.89L, 0.084L},    {u"110", u"8", 13.5L, 0.074L},
    {u"125", u"8", 15.6L, 0.064L},     {u"125", u"9", 17.3L, 0.057L},     {u"125", u"10", 19.1L, 0.052L},
    {u"125", u"12", 22.68L, 0.044L},   {u"125", u"14", 26.2L, 0.038L},    {u"125", u"16", 29.65L, 0.033L},
    {u"140", u"9", 19.41L, 0.051L},    {u"140", u"10", 21.45L, 0.046L},   {u"140", u"12", 25.5L, 0.039L},
    {u"160", u"10", 24.67L, 0.04L},    {u"160", u"11", 27.02L, 0.037L},   {u"160", u"12", 29.35L, 0.034L},
    {u"160", u"14", 34.2L, 0.029L},    {u"160", u"16", 38.52L, 0.025L},   {u"160", u"18", 43.01L, 0.023L},
    {u"160", u"20", 47.41L, 0.021L},   {u"180", u"11", 30.47L, 0.032L},   {u"180", u"12", 33.12L, 0.0301L},
    {u"200", u"12", 36.97L, 0.027L},   {u"200", u"13", 39.92L, 0.025L},   {u"200", u"14", 42.8L, 0.023L},
    {u"200", u"16", 48.65L, 0.02L},    {u"200", u"20", 60.08L, 0.016L},   {u"200", u"25", 74.02L, 0.013L},
    {u"200", u"30", 87.56L, 0.011L},   {u"220", u"14", 47.4L, 0.021L},    {u"220", u"16", 53.83L, 0.018L},
    {u"250", u"16", 61.55L, 0.016L},   {u"250", u"18", 68.86L, 0.014L},   {u"250", u"20", 76.11L, 0.013L},
    {u"250", u"22", 83.31L, 0.012L},   {u"250", u"25", 93.97L, 0.011L},   {u"250", u"28", 104.5L, 0.0095L},
    {u"250", u"30", 111.44L, 0.0089L}, {u"250", u"35", 128.51L, 0.0077L},
};

constexpr PairRow unequalAngles[] = {
    {u"25/16", u"3", 0.91L, 1.0989L},      {u"30/20", u"3", 1.12L, 0.89286L},     {u"30/20", u"4", 1.46L, 0.68493L},
    {u"32/20", u"3", 1.17L, 0.8547L},      {u"32/20", u"4", 1.52L, 0.65789L},     {u"40/25", u"3", 1.48L, 0.67568L},
    {u"40/25", u"4", 1.94L, 0.51546L},     {u"40/25", u"5", 2.37L, 0.42194L},     {u"40/30", u"4", 2.26L, 0.44248L},
    {u"40/30", u"5", 2.46L, 0.4065L},      {u"45/28", u"3", 1.68L, 0.59524L},     {u"45/28", u"4", 2.2L, 0.45455L},
    {u"50/32", u"3", 1.9L, 0.52632L},      {u"50/32", u"4", 2.4L, 0.41667L},      {u"56/36", u"4", 2.81L, 0.35587L},
    {u"56/36", u"5", 3.46L, 0.28902L},     {u"63/40", u"4", 3.17L, 0.31546L},     {u"63/40", u"5", 3.91L, 0.25575L},
    {u"63/40", u"6", 4.63L, 0.21598L},     {u"63/40", u"8", 6.03L, 0.16584L},     {u"65/50", u"5", 4.36L, 0.22936L},
    {u"65/50", u"6", 5.18L, 0.19305L},     {u"65/50", u"7", 5.98L, 0.16722L},     {u"65/50", u"8", 6.77L, 0.14771L},
    {u"70/45", u"5", 4.39L, 0.22779L},     {u"75/60", u"5", 4.79L, 0.20877L},     {u"75/60", u"6", 5.69L, 0.17575L},
    {u"75/60", u"7", 6.57L, 0.15221L},     {u"75/60", u"8", 7.43L, 0.13459L},     {u"80/50", u"5", 4.49L, 0.22272L},
    {u"80/50", u"6", 5.92L, 0.16892L},     {u"80/60", u"6", 6.39L, 0.15649L},     {u"80/60", u"7", 7.39L, 0.13532L},
    {u"80/60", u"8", 8.37L, 0.11947L},     {u"90/56", u"5.5", 6.17L, 0.16207L},   {u"90/56", u"6", 6.7L, 0.14925L},
    {u"90/56", u"8", 8.77L, 0.11403L},     {u"100/63", u"6", 7.53L, 0.1328L},     {u"100/63", u"7", 8.7L, 0.11494L},
    {u"100/63", u"8", 9.87L, 0.10132L},    {u"100/63", u"10", 12.14L, 0.08237L},  {u"100/65", u"7", 8.81L, 0.11351L},
    {u"100/65", u"8", 9.99L, 0.1001L},     {u"100/65", u"10", 12.3L, 0.0813L},    {u"110/70", u"6.5", 8.98L, 0.11136L},
    {u"110/70", u"8", 10.93L, 0.09149L},   {u"125/80", u"7", 11.04L, 0.09058L},   {u"125/80", u"8", 12.53L, 0.07981L},
    {u"125/80", u"10", 15.47L, 0.06464L},  {u"125/80", u"12", 18.34L, 0.05453L},  {u"140/90", u"8", 14.13L, 0.07077L},
    {u"140/90", u"10", 17.46L, 0.05727L},  {u"160/100", u"9", 17.96L, 0.05568L},  {u"160/100", u"10", 19.85L, 0.05038L},
    {u"160/100", u"12", 23.58L, 0.04241L}, {u"160/100", u"14", 27.26L, 0.03668L}, {u"180/110", u"10", 22.2L, 0.04505L},
    {u"180/110", u"12", 26.4L, 0.03788L},  {u"200/125", u"11", 27.37L, 0.03654L}, {u"200/125", u"12", 29.74L, 0.03362L},
    {u"200/125", u"14", 34.43L, 0.02904L}, {u"200/125", u"16", 39.07L, 0.0256L},
};

constexpr PairRow bentAngles[] = {
    {u"36", u"3", 1.57L, 0.63694L},   {u"40", u"2.5", 1.48L, 0.67568L}, {u"40", u"3", 1.76L, 0.56818L},
    {u"50", u"3", 2.23L, 0.44843L},   {u"50", u"4", 2.9L, 0.34483L},    {u"60", u"3", 2.7L, 0.37037L},
    {u"60", u"4", 3.53L, 0.28329L},   {u"70", u"4", 4.16L, 0.24038L},   {u"80", u"3", 3.64L, 0.27473L},
    {u"80", u"4", 4.79L, 0.20877L},   {u"80", u"5", 5.93L, 0.16863L},   {u"80", u"6", 7.01L, 0.14265L},
    {u"80", u"7", 8.11L, 0.1233L},    {u"100", u"4", 6.04L, 0.16556L},  {u"100", u"5", 7.5L, 0.13333L},
    {u"100", u"6", 8.87L, 0.11274L},  {u"100", u"7", 10.31L, 0.09699L}, {u"120", u"5", 9.07L, 0.11025L},
    {u"120", u"6", 10.82L, 0.09242L}, {u"160", u"4", 9.76L, 0.10246L},
};

PageDescription anglePage(const ComponentNumbers &names, std::span<const PairRow> angles, const UnitWords &units)
{
    PageDescription page;
    page.names = names;
    page.layout = {.modeGroup = {16, 16, 321, 105},
                   .sizeCaption = {32, 128},
                   .sizeCombo = {24, 144, 113},
                   .subSizeCaption = {208, 128},
                   .subSizeCombo = {208, 144, 105},
                   .inputCaption = {88, 192},
                   .inputEdit = {136, 184, 73},
                   .inputUnit = {224, 192},
                   .resultBox = {32, 224, 321, 97},
                   .resultCaption = {24, 32},
                   .resultEdit = {24, 56, 121},
                   .resultUnit = {160, 64},
                   .calcButton = {152, 336, 75, 25},
                   .clearButton = {248, 336, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SFlangeWidthCaption;
    page.subSizeCaption = SFlangeThicknessCaption;
    page.pairs = angles;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::SubSizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::SubSizeCombo, Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

// The equal angles' width change empties the result and, for a chosen width, the thickness list
// with its text, before the thicknesses come in.
void ComboBox19Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.resultEdit->clear();
    if (sizeIndex(page.description(), 0, c.sizeCombo->itemIndex()) < 0)
        return;
    c.subSizeCombo->clearAll();
    pattern::refillSubSizes(page);
}

// The bent angles' size change first selects the thickness list's first item, whose text then
// stays shown over the new thicknesses.
void ComboBox28Change(PatternPage &page)
{
    page.controls().subSizeCombo->setItemIndex(0);
    pattern::refillSubSizes(page);
}

} // namespace

PageDescription equalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 18,
                                      .sizeCaption = 88,
                                      .sizeCombo = 19,
                                      .subSizeCaption = 87,
                                      .subSizeCombo = 18,
                                      .inputCaption = 89,
                                      .inputEdit = 33,
                                      .inputUnit = 90,
                                      .resultBox = 17,
                                      .resultCaption = 91,
                                      .resultEdit = 34,
                                      .resultUnit = 92,
                                      .calcButton = 35,
                                      .clearButton = 36},
                                     equalAngles, units);
    page.sizeHeader = false;
    page.subSizeHeader = false;
    page.on.sizeComboChange = ComboBox19Change;
    page.tabOrder = {Focus::ModeGroup,  Focus::SubSizeCombo, Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton,   Focus::ClearButton};
    return page;
}

PageDescription unequalAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 22,
                                      .sizeCaption = 111,
                                      .sizeCombo = 26,
                                      .subSizeCaption = 112,
                                      .subSizeCombo = 27,
                                      .inputCaption = 113,
                                      .inputEdit = 41,
                                      .inputUnit = 114,
                                      .resultBox = 21,
                                      .resultCaption = 115,
                                      .resultEdit = 42,
                                      .resultUnit = 116,
                                      .calcButton = 43,
                                      .clearButton = 44},
                                     unequalAngles, units);
    page.noChoiceText = SNotSelected;
    // The thicknesses come in when a size is picked, not when one is typed.
    page.on.sizeComboClick = pattern::refillSubSizes;
    page.on.sizeComboChange = {};
    return page;
}

PageDescription bentAnglePage(const UnitWords &units)
{
    PageDescription page = anglePage({.modeGroup = 23,
                                      .sizeCaption = 117,
                                      .sizeCombo = 28,
                                      .subSizeCaption = 118,
                                      .subSizeCombo = 29,
                                      .inputCaption = 119,
                                      .inputEdit = 43,
                                      .inputUnit = 120,
                                      .resultBox = 22,
                                      .resultCaption = 121,
                                      .resultEdit = 44,
                                      .resultUnit = 122,
                                      .calcButton = 45,
                                      .clearButton = 46},
                                     bentAngles, units);
    page.noChoiceText = SNotSelected;
    page.on.sizeComboChange = ComboBox28Change;
    page.clearSteps = {ClearStep::SubSizeText, ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    return page;
}

} // namespace metal
