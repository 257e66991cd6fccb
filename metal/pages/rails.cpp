#include "rails.h"

#include <metal/pattern/pattern_page.h>

namespace metal {

namespace {

const QString STypeCaption = QStringLiteral("Тип:");

// Kilograms per metre and metres per kilogram of each rail type.
constexpr Row railwayRails[] = {
    {u"Р-8", 8.42L, 0.11876L},    {u"Р-11", 11.8L, 0.08475L},  {u"Р-18", 17.91L, 0.05583L},
    {u"Р-24", 24.9L, 0.04016L},   {u"Р-33", 33.48L, 0.02987L}, {u"Р-38", 38.416L, 0.02603L},
    {u"Р-43", 44.653L, 0.02239L}, {u"Р-50", 51.67L, 0.01935L}, {u"Р-65", 64.72L, 0.01545L},
    {u"Р-75", 74.41L, 0.01344L},
};

constexpr Row craneRails[] = {
    {u"КР70", 46.1L, 0.02169L},    {u"КР80", 59.81L, 0.01672L},  {u"КР100", 83.09L, 0.01204L},
    {u"КР120", 113.47L, 0.00881L}, {u"КР140", 141.7L, 0.00706L},
};

// The two rail pages differ only in their components' names and their tables. Choosing another
// type starts a new calculation; the clear selects the header item, which calculates to its text.
PageDescription railPage(const ComponentNumbers &names, std::span<const Row> rails, const UnitWords &units)
{
    PageDescription page;
    page.names = names;
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = STypeCaption;
    page.sizes = rails;
    page.calcCaption = SComputeButtonCaption;
    page.noChoiceText = SNotSelected;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeHeader, ClearStep::Input, ClearStep::Result};
    page.on.sizeComboChange = pattern::resetInput;
    return page;
}

} // namespace

PageDescription railwayRailPage(const UnitWords &units)
{
    return railPage({.modeGroup = 31,
                     .sizeCaption = 176,
                     .sizeCombo = 40,
                     .inputCaption = 177,
                     .inputEdit = 62,
                     .inputUnit = 178,
                     .resultBox = 32,
                     .resultCaption = 179,
                     .resultEdit = 63,
                     .resultUnit = 180,
                     .calcButton = 63,
                     .clearButton = 64},
                    railwayRails, units);
}

PageDescription craneRailPage(const UnitWords &units)
{
    return railPage({.modeGroup = 32,
                     .sizeCaption = 181,
                     .sizeCombo = 41,
                     .inputCaption = 182,
                     .inputEdit = 64,
                     .inputUnit = 183,
                     .resultBox = 33,
                     .resultCaption = 184,
                     .resultEdit = 65,
                     .resultUnit = 185,
                     .calcButton = 65,
                     .clearButton = 66},
                    craneRails, units);
}

} // namespace metal
