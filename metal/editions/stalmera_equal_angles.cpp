#include "stalmera.h"

#include <metal/pages/angles.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

namespace {

// Kilograms per metre of each width and thickness, for the mass by length only; the widths from
// 110 mm on are listed without factors. 80 × 7 holds 8.51, the mass that the row's spacing and the
// later edition's table give, where the earlier table's 8.91 is a misprint.
constexpr PairRow angles[] = {
    {u"20", u"3", 0.89L},      {u"20", u"4", 1.15L},      {u"25", u"3", 1.12L},      {u"25", u"4", 1.46L},
    {u"25", u"5", 1.78L},      {u"28", u"3", 1.27L},      {u"30", u"3", 1.36L},      {u"30", u"4", 1.78L},
    {u"30", u"5", 2.18L},      {u"32", u"3", 1.46L},      {u"32", u"4", 1.91L},      {u"35", u"3", 1.6L},
    {u"35", u"4", 2.1L},       {u"35", u"5", 2.58L},      {u"40", u"3", 1.85L},      {u"40", u"4", 2.42L},
    {u"40", u"5", 2.98L},      {u"40", u"6", 3.52L},      {u"45", u"3", 2.08L},      {u"45", u"4", 2.73L},
    {u"45", u"5", 3.37L},      {u"45", u"6", 3.99L},      {u"50", u"3", 2.32L},      {u"50", u"4", 3.05L},
    {u"50", u"5", 3.77L},      {u"50", u"6", 4.47L},      {u"50", u"7", 5.15L},      {u"50", u"8", 5.82L},
    {u"56", u"4", 3.44L},      {u"56", u"5", 4.25L},      {u"60", u"4", 3.71L},      {u"60", u"5", 4.58L},
    {u"60", u"6", 5.43L},      {u"60", u"8", 7.1L},       {u"60", u"10", 8.7L},      {u"63", u"4", 3.9L},
    {u"63", u"5", 4.81L},      {u"63", u"6", 5.72L},      {u"70", u"4,5", 4.87L},    {u"70", u"5", 5.38L},
    {u"70", u"6", 6.39L},      {u"70", u"7", 7.39L},      {u"70", u"8", 8.37L},      {u"70", u"10", 10.29L},
    {u"75", u"5", 5.8L},       {u"75", u"6", 6.89L},      {u"75", u"7", 7.96L},      {u"75", u"8", 9.02L},
    {u"75", u"9", 10.07L},     {u"80", u"5,5", 6.78L},    {u"80", u"6", 7.36L},      {u"80", u"7", 8.51L},
    {u"80", u"8", 9.65L},      {u"80", u"10", 11.88L},    {u"80", u"12", 14.05L},    {u"90", u"6", 8.33L},
    {u"90", u"7", 9.64L},      {u"90", u"8", 10.93L},     {u"90", u"9", 12.2L},      {u"90", u"10", 13.48L},
    {u"90", u"12", 15.96L},    {u"100", u"6,5", 10.06L},  {u"100", u"7", 10.79L},    {u"100", u"8", 12.25L},
    {u"100", u"10", 15.1L},    {u"100", u"12", 17.9L},    {u"100", u"14", 20.63L},   {u"100", u"15", 21.97L},
    {u"100", u"16", 23.3L},    {u"110", u"7", NoFactor},  {u"110", u"8", NoFactor},  {u"120", u"8", NoFactor},
    {u"120", u"10", NoFactor}, {u"120", u"12", NoFactor}, {u"120", u"15", NoFactor}, {u"125", u"8", NoFactor},
    {u"125", u"9", NoFactor},  {u"125", u"10", NoFactor}, {u"125", u"12", NoFactor}, {u"125", u"14", NoFactor},
    {u"125", u"16", NoFactor}, {u"140", u"9", NoFactor},  {u"140", u"10", NoFactor}, {u"140", u"12", NoFactor},
    {u"150", u"10", NoFactor}, {u"150", u"12", NoFactor}, {u"150", u"15", NoFactor}, {u"150", u"18", NoFactor},
    {u"160", u"10", NoFactor}, {u"160", u"11", NoFactor}, {u"160", u"12", NoFactor}, {u"160", u"14", NoFactor},
    {u"160", u"16", NoFactor}, {u"160", u"18", NoFactor}, {u"160", u"20", NoFactor}, {u"180", u"11", NoFactor},
    {u"180", u"12", NoFactor}, {u"180", u"15", NoFactor}, {u"180", u"18", NoFactor}, {u"180", u"20", NoFactor},
    {u"200", u"12", NoFactor}, {u"200", u"13", NoFactor}, {u"200", u"14", NoFactor}, {u"200", u"16", NoFactor},
    {u"200", u"18", NoFactor}, {u"200", u"20", NoFactor}, {u"200", u"24", NoFactor}, {u"200", u"25", NoFactor},
    {u"200", u"30", NoFactor}, {u"220", u"14", NoFactor}, {u"220", u"16", NoFactor}, {u"250", u"16", NoFactor},
    {u"250", u"18", NoFactor}, {u"250", u"20", NoFactor}, {u"250", u"22", NoFactor}, {u"250", u"25", NoFactor},
    {u"250", u"28", NoFactor}, {u"250", u"30", NoFactor},
};

// The width change writes the header text into the thickness list and empties the result before
// a chosen width (or the width list's header) brings its thicknesses; a typed width keeps them.
void ComboBox19Change(PatternPage &page)
{
    const PageControls &c = page.controls();
    c.subSizeCombo->setText(SNoSelection);
    c.resultEdit->clear();
    pattern::refillSubSizesOrHeader(page);
}

// Only the mass by length of the widths with factors is computed; everything else, a list at its
// header item included, gives the no-choice text rather than leaving an earlier result standing.
void Button35Click(PatternPage &page)
{
    if (page.choice().mode == 0) {
        pattern::calcButtonClick(page);
        return;
    }
    page.controls().resultEdit->setText(page.description().noChoiceText);
}

} // namespace

PageDescription earlierEqualAnglePage(const UnitWords &units)
{
    PageDescription page = equalAnglePage(units);
    page.pairs = angles;
    page.sizeHeader = true;
    page.subSizeHeader = true;
    page.noChoiceText = SNoSelection;
    page.on.sizeComboChange = ComboBox19Change;
    page.on.calcButtonClick = Button35Click;
    return page;
}

} // namespace metal
