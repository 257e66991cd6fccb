#include "wires.h"

#include "nonferrous.h"

#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/numbers.h>

namespace metal {

namespace fp = platform::fp;
using platform::parseInput;

namespace {

const QString SWireDiameterCaption = QStringLiteral("Диаметр проволоки:");
const QString SMillimetres = QStringLiteral("мм");
const QString SThousandMetresUnit = QStringLiteral("тыс.метр (ов)");
const QString SSectionCaption = QStringLiteral("Плащадь сечения:");
const QString SSectionUnit = QStringLiteral("мм2");
const QString SThermocoupleStatus = QStringLiteral("Текущий расчет: Термоэлектродная проволока  ");

// Densities (g/cm³) of the grades.
constexpr Grade brassWireGrades[] = {
    {u"латунь марки ЛС59", 8.5L},
    {u"латунь марки Л80", 8.66L},
    {u"латунь марки Л68", 8.6L},
    {u"латунь марки Л63", 8.43L},
};
constexpr Grade alloyGrades[] = {
    {u"Хромель Т", 8.72L},
    {u"Алюмель", 8.67L},
    {u"Копель", 8.9L},
};
constexpr Grade thermocoupleGrades[] = {
    {u"Медь марки М1Е", 8.88L},
    {u"Копель марки МНМц43-0,5", 8.94L},
};

// The diameters in mm of the lists, some with blanks around them.
constexpr QStringView brassDiameters[] = {
    u"0,10", u"0,11", u"0,12", u"0,14", u"0,15", u"0,16", u"0,17", u"0,18", u"0,20", u"0,22", u"0,24", u"0,25", u"0,28",
    u"0,30", u"0,32", u"0,35", u"0,36", u"0,40", u"0,45", u"0,50", u"0,56", u"0,60", u"0,63", u"0,70", u"0,75", u"0,80",
    u"0,90", u"1,00", u"1,10", u"1,20", u"1,25", u"1,30", u"1,40", u"1,50", u"1,60", u"1,70", u"1,80", u"1,90", u"2,00",
    u"2,15", u"2,20", u"2,30", u"2,40", u"2,50", u"2,60", u"2,80", u"3,00", u"3,10", u"3,20", u"3,40", u"3,50", u"3,60",
    u"3,70", u"3,80", u"4,00", u"4,20", u"4,50", u"4,70", u"4,80", u"5,00", u"5,20", u"5,30", u"6,50", u"5,60", u"6,00",
    u"6,30", u"6,50", u"7,00", u"7,50", u"8,00", u"8,50", u"9,00", u"9,50", u"10,0", u"11,0", u"12,0",
};

constexpr QStringView constantanDiameters[] = {
    u"0,020", u"0,025", u"0,030", u"0,040 ", u"0,050 ", u"0,060 ", u"0,070 ", u"0,080 ", u"0,090", u"0,10 ", u"0,12 ",
    u"0,14 ", u"0,15 ", u"0,16 ", u"0,18 ",  u"0,20 ",  u"0,22 ",  u"0,25 ",  u"0,28 ",  u"0,30 ", u"0,33 ", u"0,35 ",
    u"0,38 ", u"0,40 ", u"0,45",  u"0,50",   u"0,55",   u"0,60",   u"0,65",   u"0,70",   u"0,75",  u"0,80",  u"0,85",
    u"0,90",  u"1,00",  u"1,10",  u"1,20",   u"1,30",   u"1,40",   u"1,50",   u"1,60",   u"1,70",  u"1,80",  u"1,90",
    u"2,00",  u"2,25",  u"2,50",  u"2,75",   u"3,00",   u"3,50",   u"4,00",   u"4,50",   u"5,00",
};

constexpr QStringView alloyDiameters[] = {
    u"0,2", u"0,3", u"0,5 ", u"0,7", u"1,2", u"1,5", u"3,2", u"5,0",
};

constexpr QStringView tinZincBronzeDiameters[] = {
    u"0,10", u"0,12", u"0,16", u"0,18", u"0,20", u"0,22", u"0,24", u"0,26", u"0,28",  u"0,30",  u"0,32",
    u"0,35", u"0,40", u"0,45", u"0,50", u"0,55", u"0,60", u"0,65", u"0,70", u"0,75",  u"0,80",  u"0,90",
    u"1,00", u"1,10", u"1,20", u"1,30", u"1,40", u"1,50", u"1,60", u"1,80", u"2,00",  u"2,20",  u"2,50",
    u"2,80", u"3,00", u"3,20", u"3,50", u"4,00", u"4,20", u"4,50", u"5,00", u"5,10",  u"5,20",  u"5,50",
    u"6,00", u"6,50", u"7,00", u"7,50", u"8,00", u"8,50", u"9,00", u"9,50", u"10,00", u"11,00", u"12,00",
};

constexpr QStringView siliconManganeseBronzeDiameters[] = {
    u"0,10", u"0,12", u"0,15", u"0,18", u"0,20", u"0,25", u"0,30", u"0,35", u"0,40", u"0,45", u"0,50",
    u"0,55", u"0,60", u"0,65", u"0,70", u"0,75", u"0,80", u"0,85", u"0,90", u"0,95", u"1,0",  u"1,1",
    u"1,2",  u"1,3",  u"1,4",  u"1,5",  u"1,6",  u"1,7",  u"1,8",  u"2,0",  u"2,2",  u"2,3",  u"2,4",
    u"2,5",  u"2,6",  u"2,8",  u"3,0",  u"3,2",  u"3,5",  u"3,8",  u"4,0",  u"4,2",  u"4,5",  u"4,8",
    u"5,0",  u"5,5",  u"6,0",  u"6,5",  u"7,0",  u"7,5",  u"8,0",  u"8,5",  u"9,0",  u"9,5",  u"10,0",
};

constexpr QStringView berylliumBronzeDiameters[] = {
    u"0,06", u"0,08", u"0,10", u"0,12",  u"0,14",  u"0,15",  u"0,16", u"0,20", u"0,22", u"0,25", u"0,30",
    u"0,35", u"0,40", u"0,45", u"0,50",  u"0,55",  u"0,60",  u"0,63", u"0,65", u"0,70", u"0,80", u"0,90",
    u"1,00", u"1,10", u"1,20", u"1,30",  u"1,40",  u"1,50",  u"1,60", u"1,70", u"1,80", u"2,00", u"2,20",
    u"2,30", u"2,40", u"2,50", u"2,60",  u"2,70",  u"2,80",  u"3,00", u"3,20", u"3,50", u"3,60", u"3,80",
    u"4,00", u"4,20", u"4,25", u"4,50",  u"5,00",  u"5,50",  u"5,60", u"6,00", u"6,30", u"6,50", u"7,00",
    u"7,50", u"8,00", u"9,00", u"10,00", u"11,00", u"12,00",
};

constexpr QStringView thermocoupleDiameters[] = {
    u"0,2",
    u"0,3",
    u"0,4",
    u"0,5",
};

constexpr QStringView nickelSilverDiameters[] = {
    u"0,10", u"0,15", u"0,20", u"0,25", u"0,30", u"0,40", u"0,50", u"0,60", u"0,70", u"0,80",
    u"0,90", u"1,00", u"1,10", u"1,20", u"1,30", u"1,40", u"1,50", u"1,60", u"1,80", u"2,00",
    u"2,20", u"2,50", u"2,80", u"3,00", u"3,50", u"4,00", u"4,50", u"5,00",
};

// The components of a wire's cross-section inside the result box: its field, caption and unit.
struct Section {
    int edit;
    int caption;
    int unit;
};

QString editName(int number) { return QStringLiteral("Edit%1").arg(number); }

// The wire pages: the diameter in mm beside the list, lengths in thousands of metres.
PageDescription wirePage(const ComponentNumbers &names, std::span<const QStringView> diameters, int sizeUnit,
                         const QString &sizeUnitText, const UnitWords &units)
{
    PageDescription page = formulaPage(names, wireFormula, diameters, sizeUnit, sizeUnitText);
    page.modeItems = {SMassByLength, SLengthByMassVariant};
    page.words = {SLengthCaption, SThousandMetresUnit, SMassCaption, units.kilograms};
    page.sizeCaption = SWireDiameterCaption;
    return page;
}

void writeSection(PatternPage &page, const QString &section, int precision = 15, bool inDouble = false)
{
    page.component<QLineEdit>(section)->setText(
        resultText(wireSection(page.controls().sizeCombo->text()), precision, inDouble));
}

// A wire page with its cross-section under the result in a taller result box; the calculation writes
// the cross-section first, then the mass or length, and the clear empties both.
void addSection(PageDescription &page, const Section &section)
{
    Layout &at = page.layout;
    at.resultBox = {24, 200, 313, 121};
    at.resultCaption = {16, 24};
    at.resultEdit = {16, 40, 121};
    at.resultUnit = {152, 44};
    const QString box = QStringLiteral("GroupBox%1").arg(page.names.resultBox);
    const QString edit = editName(section.edit);
    page.extras << Extra{.kind = Extra::Label,
                         .name = QStringLiteral("Label%1").arg(section.caption),
                         .text = SSectionCaption,
                         .at = {16, 68},
                         .parent = box}
                << Extra{.kind = Extra::Edit, .name = edit, .text = {}, .at = {16, 84, 121}, .parent = box}
                << Extra{.kind = Extra::Label,
                         .name = QStringLiteral("Label%1").arg(section.unit),
                         .text = SSectionUnit,
                         .at = {152, 88},
                         .parent = box};
    page.on.calcButtonClick = [edit](PatternPage &page) {
        writeSection(page, edit);
        pattern::calcButtonClick(page);
    };
    page.on.clearButtonClick = [edit](PatternPage &page) {
        pattern::clearButtonClick(page);
        page.component<QLineEdit>(edit)->clear();
    };
}

// The thermocouple wire computes the mass or length of its grade first (without a grade the page's
// no-choice text), then the cross-section, grade or not.
void Button107Click(PatternPage &page)
{
    pattern::calcButtonClick(page);
    writeSection(page, editName(113));
}

// In the mass by length the nickel silver wire writes the cross-section with three and the mass with
// four significant digits, each held in double precision first.
void Button109Click(PatternPage &page)
{
    const QString section = editName(116);
    if (page.choice().mode != 0) {
        writeSection(page, section);
        pattern::calcButtonClick(page);
        return;
    }
    writeSection(page, section, 3, true);
    const PageControls &c = page.controls();
    const long double mass = *formulaValue(page.description(), page.choice(), c.sizeCombo->text(), c.inputEdit->text());
    c.resultEdit->setText(resultText(mass, 4, true));
}

} // namespace

long double wireSection(const QString &diameter)
{
    const long double half = fp::div(parseInput(diameter), 2);
    return fp::mul(fp::mul(half, half), FormulaPi);
}

long double wireFormula(int mode, const QString &diameter, const QString &input, long double density)
{
    if (mode == 0) {
        const long double perThousandMetres = fp::mul(wireSection(diameter), density);
        return fp::mul(parseInput(input), perThousandMetres);
    }
    const long double mass = parseInput(input);
    return fp::div(mass, fp::mul(wireSection(diameter), density));
}

PageDescription brassWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 40,
                                     .gradeCaption = 49,
                                     .gradeCombo = 54,
                                     .sizeCaption = 239,
                                     .sizeCombo = 57,
                                     .inputCaption = 246,
                                     .inputEdit = 78,
                                     .inputUnit = 247,
                                     .resultBox = 40,
                                     .resultCaption = 251,
                                     .resultEdit = 79,
                                     .resultUnit = 253,
                                     .calcButton = 80,
                                     .clearButton = 79},
                                    brassDiameters, 240, SMillimetresUnit, units);
    page.gradeCaption = SBrassGradeCaption;
    page.gradeText = SBrassGradeChoice;
    page.grades = brassWireGrades;
    page.sizeCaption = QStringLiteral("Размер проволоки");
    return page;
}

PageDescription constantanWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 46,
                                     .sizeCaption = 283,
                                     .sizeCombo = 64,
                                     .inputCaption = 285,
                                     .inputEdit = 92,
                                     .inputUnit = 286,
                                     .resultBox = 46,
                                     .resultCaption = 287,
                                     .resultEdit = 93,
                                     .resultUnit = 288,
                                     .calcButton = 92,
                                     .clearButton = 91},
                                    constantanDiameters, 284, SMillimetresUnit, units);
    page.sizeText = page.clearText = SYourChoice;
    page.density = 8.9L;
    return page;
}

PageDescription alloyWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 47,
                                     .gradeCaption = 289,
                                     .gradeCombo = 65,
                                     .sizeCaption = 290,
                                     .sizeCombo = 66,
                                     .inputCaption = 291,
                                     .inputEdit = 95,
                                     .inputUnit = 294,
                                     .resultBox = 47,
                                     .resultCaption = 292,
                                     .resultEdit = 94,
                                     .resultUnit = 293,
                                     .calcButton = 94,
                                     .clearButton = 93},
                                    alloyDiameters, 295, SMillimetresUnit, units);
    page.gradeCaption = QStringLiteral("Марка сплава:");
    page.gradeText = QStringLiteral("Ваш выбор сплава");
    page.grades = alloyGrades;
    return page;
}

PageDescription tinZincBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 51,
                                     .sizeCaption = 311,
                                     .sizeCombo = 70,
                                     .inputCaption = 312,
                                     .inputEdit = 102,
                                     .inputUnit = 313,
                                     .resultBox = 51,
                                     .resultCaption = 314,
                                     .resultEdit = 103,
                                     .resultUnit = 315,
                                     .calcButton = 101,
                                     .clearButton = 102},
                                    tinZincBronzeDiameters, 7, SMillimetresUnit, units);
    page.density = 8.71L;
    addSection(page, {104, 316, 317});
    return page;
}

PageDescription siliconManganeseBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 52,
                                     .sizeCaption = 318,
                                     .sizeCombo = 71,
                                     .inputCaption = 319,
                                     .inputEdit = 105,
                                     .inputUnit = 320,
                                     .resultBox = 52,
                                     .resultCaption = 321,
                                     .resultEdit = 106,
                                     .resultUnit = 322,
                                     .calcButton = 103,
                                     .clearButton = 104},
                                    siliconManganeseBronzeDiameters, 355, SMillimetres, units);
    page.density = 8.47L;
    addSection(page, {107, 323, 324});
    return page;
}

PageDescription berylliumBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 53,
                                     .sizeCaption = 325,
                                     .sizeCombo = 72,
                                     .inputCaption = 326,
                                     .inputEdit = 108,
                                     .inputUnit = 327,
                                     .resultBox = 53,
                                     .resultCaption = 328,
                                     .resultEdit = 109,
                                     .resultUnit = 329,
                                     .calcButton = 105,
                                     .clearButton = 106},
                                    berylliumBronzeDiameters, 354, SMillimetres, units);
    page.density = 8.2L;
    addSection(page, {110, 330, 331});
    return page;
}

PageDescription thermocoupleWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 54,
                                     .gradeCaption = 339,
                                     .gradeCombo = 74,
                                     .sizeCaption = 332,
                                     .sizeCombo = 73,
                                     .inputCaption = 333,
                                     .inputEdit = 111,
                                     .inputUnit = 334,
                                     .resultBox = 54,
                                     .resultCaption = 335,
                                     .resultEdit = 112,
                                     .resultUnit = 336,
                                     .calcButton = 107,
                                     .clearButton = 108},
                                    thermocoupleDiameters, 356, SMillimetres, units);
    page.gradeCaption = QStringLiteral("Марка материала:");
    page.gradeText = QStringLiteral("Выбор марки материала");
    page.grades = thermocoupleGrades;
    addSection(page, {113, 337, 338});
    // The grade stays through the clear and the mode change.
    page.clearSteps.removeOne(ClearStep::GradeText);
    page.on.calcButtonClick = Button107Click;
    page.statusText = [](const PatternPage &page) {
        const platform::ComboBox *grades = page.controls().gradeCombo;
        return SThermocoupleStatus + (grades ? grades->text() : page.description().gradeText);
    };
    return page;
}

PageDescription nickelSilverWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({.modeGroup = 55,
                                     .sizeCaption = 340,
                                     .sizeCombo = 75,
                                     .inputCaption = 341,
                                     .inputEdit = 114,
                                     .inputUnit = 342,
                                     .resultBox = 55,
                                     .resultCaption = 343,
                                     .resultEdit = 115,
                                     .resultUnit = 344,
                                     .calcButton = 109,
                                     .clearButton = 110},
                                    nickelSilverDiameters, 357, SMillimetresUnit, units);
    page.density = 8.7L;
    addSection(page, {116, 345, 346});
    page.on.calcButtonClick = Button109Click;
    return page;
}

} // namespace metal
