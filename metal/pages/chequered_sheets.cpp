#include "chequered_sheets.h"

namespace metal {

namespace {

const QString SSheetThicknessCaption = QStringLiteral("Толщина листа:");

// Kilograms per square metre and square metres per kilogram of each sheet thickness.
constexpr Row rhombicSheets[] = {
    {u"2,5", 21.0L, 0.04762L}, {u"3,0", 25.1L, 0.03984L}, {u"4,0", 33.5L, 0.02985L},  {u"5,0", 41.8L, 0.02392L},
    {u"6,0", 50.0L, 0.02L},    {u"8,0", 66.0L, 0.01515L}, {u"10,0", 83.0L, 0.01205L}, {u"12,0", 99.3L, 0.01007L},
};

// The lentil sheet of 3 mm holds the standard's 24.2 kg and its reverse where the printed table
// gave 24.5 and 0.04082, a misprint that broke the table's steady rise over plain sheet.
constexpr Row lentilSheets[] = {
    {u"2,5", 20.1L, 0.04975L}, {u"3,0", 24.2L, 0.04132L}, {u"4,0", 32.2L, 0.03106L},  {u"5,0", 40.5L, 0.02469L},
    {u"6,0", 48.5L, 0.02062L}, {u"8,0", 64.9L, 0.01541L}, {u"10,0", 80.9L, 0.01236L}, {u"12,0", 96.8L, 0.01033L},
};

// The two sheet pages differ in their components' names, their tables and whether the result
// may be edited. The clear selects the header item, which calculates to its text.
PageDescription chequeredSheetPage(const ComponentNumbers &names, int unitCaption, std::span<const Row> sheets,
                                   const UnitWords &units)
{
    PageDescription page;
    page.names = names;
    // The thickness list's unit pushes the input to the right.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 168;
    at.inputUnit.left = 240;
    page.modeItems = {SMassByArea, SAreaByMass};
    page.words = areaWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SSheetThicknessCaption;
    page.sizes = sheets;
    page.calcCaption = SComputeButtonCaption;
    page.noChoiceText = SNotSelected;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeHeader, ClearStep::Input, ClearStep::Result};
    page.extras = {{Extra::Label, QStringLiteral("Label%1").arg(unitCaption), SMillimetresUnit, {128, 176}}};
    return page;
}

} // namespace

PageDescription rhombicSheetPage(const UnitWords &units)
{
    PageDescription page = chequeredSheetPage({.modeGroup = 10,
                                               .sizeCaption = 43,
                                               .sizeCombo = 10,
                                               .inputCaption = 45,
                                               .inputEdit = 17,
                                               .inputUnit = 46,
                                               .resultBox = 9,
                                               .resultCaption = 47,
                                               .resultEdit = 18,
                                               .resultUnit = 48,
                                               .calcButton = 19,
                                               .clearButton = 20},
                                              44, rhombicSheets, units);
    page.resultReadOnly = true;
    return page;
}

PageDescription lentilSheetPage(const UnitWords &units)
{
    return chequeredSheetPage({.modeGroup = 28,
                               .sizeCaption = 158,
                               .sizeCombo = 37,
                               .inputCaption = 160,
                               .inputEdit = 56,
                               .inputUnit = 161,
                               .resultBox = 29,
                               .resultCaption = 162,
                               .resultEdit = 57,
                               .resultUnit = 163,
                               .calcButton = 18,
                               .clearButton = 58},
                              159, lentilSheets, units);
}

} // namespace metal
