#include "nonferrous.h"

#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/numbers.h>

namespace metal {

namespace fp = platform::fp;
using platform::parseInput;

namespace {

const QString SSizeCaption = QStringLiteral("Размер:");
const QString SRunningLengthCaption = QStringLiteral("Длина, п.метр (ов)");
const QString SMassInKilogramsCaption = QStringLiteral("Масса, кг");
const QString SAreaHelpHint = QStringLiteral("Помощь в расчете площади  изделия");
const QString SAreaHelpButtonHint = QStringLiteral("Расчитать площадь");
const QString SHelpMetresUnit = QStringLiteral("метр(ов)");

constexpr long double CopperDensity = 8.9L;

// Densities (g/cm³) of the brass grades.
constexpr Grade brassGrades[] = {
    {u"Л 63", 8.4L},    {u"Л 63 антимагнитная", 8.4L},    {u"ЛС59-1", 8.45L},    {u"ЛС 59-1 антимагнитная", 8.45L},
    {u"ЛС 63-3", 8.5L}, {u"ЛС 63-3 антимагнитная", 8.5L}, {u"ЛО62-1", 8.45L},    {u"ЛЖС 58-1-1", 8.45L},
    {u"ЛМц58-2", 8.5L}, {u"ЛЖМц 59-1-1", 8.5L},           {u"ЛАЖ 60-1-1", 8.2L},
};

// The sizes in mm of the lists: sides, thicknesses, diameters.
constexpr QStringView brassSquareSides[] = {
    u"5,0",  u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"7,5",  u"8,0",  u"8,5",  u"9,0",  u"9,5",  u"10,0", u"11,0", u"12,0",
    u"13,0", u"14,0", u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"21,0", u"22,0", u"23,0", u"24,0", u"25,0",
    u"27,0", u"28,0", u"30,0", u"32,0", u"35,0", u"36,0", u"38,0", u"40,0", u"41,0", u"45,0", u"46,0", u"50,0",
};

constexpr QStringView copperSheetThicknesses[] = {
    u"0,4",  u"0,5",  u"0,6",  u"0,7",  u"0,8",  u"0,9",  u"1,0",  u"1,1",  u"1,2",  u"1,3",  u"1,4",
    u"1,5",  u"1,6",  u"1,8",  u"2,0",  u"2,2",  u"2,5",  u"3,0",  u"3,5",  u"4,0",  u"4,5",  u"5,0",
    u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"8,0",  u"9,0",  u"10,0", u"11,0", u"12,0", u"13,0", u"14,0",
    u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"22,0", u"24,0", u"25,0",
};

constexpr QStringView copperRoundDiameters[] = {
    u"3,0",  u"3,5",  u"4,0",  u"4,5",  u"5,0",  u"5,5",  u"6,0",  u"7,0",  u"8,0",  u" 9,0", u"10,0", u"11,0", u"12,0",
    u"13,0", u"14,0", u"15,0", u"16,0", u"17,0", u"18,0", u"19,0", u"20,0", u"21,0", u"22,0", u"24,0", u"25,0", u"27,0",
    u"28,0", u"30,0", u"32,0", u"33,0", u"35,0", u"36,0", u"38,0", u"40,0", u"41,0", u"45,0", u"46,0", u"50,0",
};

constexpr QStringView brassRoundDiameters[] = {
    u"5,0",  u"5,5",  u"6,0",  u"7,0",  u"8,0",  u"9,0",  u"10,0", u"11,0", u"12,0", u"13,0", u"14,0",
    u"17,0", u"19,0", u"22,0", u"24,0", u"27,0", u"30,0", u"32,0", u"36,0", u"41,0", u"46,0", u"50,0",
};

// Kilograms in a thousand metres of bar.
long double squareThousandMetres(long double side, long double density)
{
    return fp::mul(fp::mul(side, side), density);
}

long double roundThousandMetres(long double diameter, long double density)
{
    return fp::mul(fp::div(fp::mul(fp::mul(diameter, diameter), FormulaPi), 4), density);
}

long double barFormula(int mode, const QString &size, const QString &input, long double density,
                       long double (*thousandMetres)(long double size, long double density))
{
    if (mode == 0) {
        const long double measure = parseInput(size);
        const long double length = parseInput(input);
        return fp::div(fp::mul(length, thousandMetres(measure, density)), 1000);
    }
    const long double mass = parseInput(input);
    const long double measure = parseInput(size);
    return fp::div(fp::mul(mass, 1000), thousandMetres(measure, density));
}

// The area help of the copper sheet page: length and width fields and the "=" button.
const QString SAreaHelpControls[] = {QStringLiteral("Edit82"), QStringLiteral("Edit87"),
                                     QStringLiteral("SpeedButton1")};

// The area help serves the mass by area only: the mode change enables it there and disables it for
// the area by mass, between the captions and the clear.
void RadioGroup41Click(PatternPage &page)
{
    pattern::writeModeCaptions(page);
    const bool byArea = page.choice().mode == 0;
    for (const QString &name : SAreaHelpControls)
        page.component(name)->setEnabled(byArea);
    pattern::clickClear(page);
}

// The clear resets the area help's length and width after the area, and the result last.
void Button81Click(PatternPage &page)
{
    pattern::clearButtonClick(page);
    page.component<QLineEdit>(SAreaHelpControls[0])->setText(SDefaultInput);
    page.component<QLineEdit>(SAreaHelpControls[1])->setText(SDefaultInput);
    pattern::emptyResult(page);
}

// "=" writes the area of the length and width into the area field; it calculates no mass.
void SpeedButton1Click(PatternPage &page)
{
    const long double area = sheetArea(page.component<QLineEdit>(SAreaHelpControls[0])->text(),
                                       page.component<QLineEdit>(SAreaHelpControls[1])->text());
    page.controls().inputEdit->setText(resultText(page.description(), area));
}

// The copper round bar clears first; its input caption carries the unit, in its own words.
void RadioGroup44Click(PatternPage &page)
{
    pattern::modeGroupClick(page);
    pattern::writeCaption(page.controls().inputCaption,
                          page.choice().mode == 0 ? SRunningLengthCaption : SMassInKilogramsCaption);
}

// The brass bars: a grade list, the size in mm beside the list, lengths in metres.
PageDescription brassBarPage(const ComponentNumbers &names, Formula formula, std::span<const QStringView> sizes,
                             int sizeUnit, const UnitWords &units)
{
    PageDescription page = formulaPage(names, formula, sizes, sizeUnit, SMillimetresUnit);
    page.modeItems = {SMassByLength, SLengthByMassVariant};
    page.words = lengthWords(units);
    page.gradeCaption = SBrassGradeCaption;
    page.gradeText = SBrassGradeChoice;
    page.grades = brassGrades;
    page.sizeCaption = SSizeCaption;
    return page;
}

} // namespace

long double squareBarFormula(int mode, const QString &side, const QString &input, long double density)
{
    return barFormula(mode, side, input, density, squareThousandMetres);
}

long double roundBarFormula(int mode, const QString &diameter, const QString &input, long double density)
{
    return barFormula(mode, diameter, input, density, roundThousandMetres);
}

long double sheetFormula(int mode, const QString &thickness, const QString &input, long double density)
{
    if (mode == 0) {
        const long double measure = parseInput(thickness);
        const long double area = parseInput(input);
        return fp::mul(fp::mul(area, measure), density);
    }
    const long double mass = parseInput(input);
    const long double measure = parseInput(thickness);
    return fp::div(mass, fp::mul(measure, density));
}

long double sheetArea(const QString &length, const QString &width)
{
    const long double first = parseInput(length);
    return fp::mul(first, parseInput(width));
}

PageDescription formulaPage(const ComponentNumbers &names, Formula formula, std::span<const QStringView> sizes,
                            int sizeUnit, const QString &sizeUnitText)
{
    PageDescription page;
    page.names = names;
    const bool withGrades = names.gradeCombo != 0;
    // The input stands further right, leaving room for the size's unit.
    Layout &at = page.layout;
    at.inputCaption.left = at.inputEdit.left = 168;
    at.inputUnit.left = 240;
    if (withGrades) {
        at.modeGroup = {24, 8, 305, 81};
        at.gradeCaption = {24, 96};
        at.gradeCombo = {24, 112, 185};
    }
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.sizeText = SChoice;
    page.calcCaption = SCalcButtonCaptionPlain;
    page.clearCaption = SClearButtonCaptionPlain;
    for (QStringView size : sizes)
        page.designSizeItems << size.toString();
    page.formula = formula;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    if (withGrades)
        page.clearSteps.prepend(ClearStep::GradeText);
    page.clearText = SChoice;
    if (sizeUnit)
        page.extras << Extra{Extra::Label, QStringLiteral("Label%1").arg(sizeUnit), sizeUnitText, {128, 176}};
    if (withGrades)
        page.tabOrder.prepend(Focus::GradeCombo);
    return page;
}

PageDescription brassSquarePage(const UnitWords &units)
{
    PageDescription page = brassBarPage({.modeGroup = 43,
                                         .gradeCaption = 256,
                                         .gradeCombo = 58,
                                         .sizeCaption = 257,
                                         .sizeCombo = 59,
                                         .inputCaption = 259,
                                         .inputEdit = 85,
                                         .inputUnit = 260,
                                         .resultBox = 42,
                                         .resultCaption = 261,
                                         .resultEdit = 86,
                                         .resultUnit = 262,
                                         .calcButton = 84,
                                         .clearButton = 85},
                                        squareBarFormula, brassSquareSides, 258, units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    return page;
}

PageDescription copperSheetPage(const UnitWords &units)
{
    PageDescription page = formulaPage({.modeGroup = 41,
                                        .sizeCaption = 263,
                                        .sizeCombo = 60,
                                        .inputCaption = 266,
                                        .inputEdit = 81,
                                        .inputUnit = 267,
                                        .resultBox = 43,
                                        .resultCaption = 264,
                                        .resultEdit = 80,
                                        .resultUnit = 265,
                                        .calcButton = 86,
                                        .clearButton = 81},
                                       sheetFormula, copperSheetThicknesses);
    // The area help stands in a bevel between the mode group and the lists.
    page.layout.modeGroup = {24, 8, 305, 81};
    page.modeItems = {SMassByArea, SAreaByMass};
    page.words = areaWords(units);
    page.designWords = {SAreaCaptionWithoutColon, QStringLiteral("кв. метры"), SMassCaptionWithoutColon,
                        SKilogramsPluralUnit};
    page.sizeCaption = SStripThicknessCaption;
    page.sizeText = page.clearText = SNotSelected;
    page.density = CopperDensity;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input};
    page.on.modeGroupClick = RadioGroup41Click;
    page.on.clearButtonClick = Button81Click;
    page.extras = {
        {.kind = Extra::Bevel, .name = "Bevel1", .text = {}, .at = {24, 92, 313, 41}, .statusHint = SAreaHelpHint},
        {Extra::Label, "Label268", QStringLiteral("Длина"), {32, 106}},
        {Extra::Edit, "Edit82", SDefaultInput, {72, 102, 41}},
        {Extra::Label, "Label269", SHelpMetresUnit, {116, 106}},
        {Extra::Label, "Label270", QStringLiteral("Ширина"), {168, 106}},
        {Extra::Edit, "Edit87", SDefaultInput, {212, 102, 41}},
        {Extra::Label, "Label271", SHelpMetresUnit, {256, 106}},
        {.kind = Extra::ToolButton,
         .name = "SpeedButton1",
         .text = QStringLiteral("="),
         .at = {304, 101, 23, 22},
         .statusHint = SAreaHelpButtonHint,
         .toolTip = SAreaHelpButtonHint,
         .onClick = SpeedButton1Click},
    };
    return page;
}

PageDescription copperRoundPage(const UnitWords &units)
{
    PageDescription page = formulaPage({.modeGroup = 44,
                                        .sizeCaption = 272,
                                        .sizeCombo = 61,
                                        .inputCaption = 275,
                                        .inputEdit = 89,
                                        .resultBox = 44,
                                        .resultCaption = 273,
                                        .resultEdit = 88,
                                        .resultUnit = 274,
                                        .calcButton = 88,
                                        .clearButton = 87},
                                       roundBarFormula, copperRoundDiameters);
    page.modeGroupCaption = SModeGroupCaption;
    page.words = {SLengthCaption, SRoundMetreUnit, SMassCaption, units.kilograms};
    page.designWords.measure = SRunningLengthCaption;
    page.sizeCaption = SDiameterDCaption;
    page.density = CopperDensity;
    page.modeClear = ModeClear::BeforeCaptions;
    page.on.modeGroupClick = RadioGroup44Click;
    return page;
}

PageDescription brassRoundPage(const UnitWords &units)
{
    return brassBarPage({.modeGroup = 45,
                         .gradeCaption = 282,
                         .gradeCombo = 63,
                         .sizeCaption = 278,
                         .sizeCombo = 62,
                         .inputCaption = 280,
                         .inputEdit = 91,
                         .inputUnit = 281,
                         .resultBox = 45,
                         .resultCaption = 276,
                         .resultEdit = 90,
                         .resultUnit = 277,
                         .calcButton = 90,
                         .clearButton = 89},
                        roundBarFormula, brassRoundDiameters, 279, units);
}

} // namespace metal
