#include "wires.h"

#include "nonferrous.h"

#include <metal/calculation/wires.h>
#include <metal/pattern/pattern_page.h>
#include <platform/combobox.h>
#include <platform/edit.h>

namespace metal {

namespace {

const QString SWireDiameterCaption = QStringLiteral("Диаметр проволоки:");
const QString SMillimetres = QStringLiteral("мм");
const QString SThousandMetresUnit = QStringLiteral("тыс.метр (ов)");
const QString SSectionCaption = QStringLiteral("Плащадь сечения:");
const QString SSectionUnit = QStringLiteral("мм2");
const QString SThermocoupleStatus = QStringLiteral("Текущий расчет: Термоэлектродная проволока  ");

// The components of a wire's cross-section inside the result box: its field, caption and unit.
struct Section {
    int edit;
    int caption;
    int unit;
};

QString editName(int number) { return QStringLiteral("Edit%1").arg(number); }

// The wire pages: the diameter in mm beside the list, lengths in thousands of metres.
PageDescription wirePage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit,
                         const QString &sizeUnitText, const UnitWords &units)
{
    PageDescription page = formulaPage(names, calculation, sizeUnit, sizeUnitText);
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
    const long double mass = *formulaValue(page.calculation(), page.choice(), c.sizeCombo->text(), c.inputEdit->text());
    c.resultEdit->setText(resultText(mass, 4, true));
}

} // namespace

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
                                    brassWireCalculation(), 240, SMillimetresUnit, units);
    page.gradeCaption = SBrassGradeCaption;
    page.gradeText = SBrassGradeChoice;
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
                                    constantanWireCalculation(), 284, SMillimetresUnit, units);
    page.sizeText = page.clearText = SYourChoice;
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
                                    alloyWireCalculation(), 295, SMillimetresUnit, units);
    page.gradeCaption = QStringLiteral("Марка сплава:");
    page.gradeText = QStringLiteral("Ваш выбор сплава");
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
                                    tinZincBronzeWireCalculation(), 7, SMillimetresUnit, units);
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
                                    siliconManganeseBronzeWireCalculation(), 355, SMillimetres, units);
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
                                    berylliumBronzeWireCalculation(), 354, SMillimetres, units);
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
                                    thermocoupleWireCalculation(), 356, SMillimetres, units);
    page.gradeCaption = QStringLiteral("Марка материала:");
    page.gradeText = QStringLiteral("Выбор марки материала");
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
                                    nickelSilverWireCalculation(), 357, SMillimetresUnit, units);
    addSection(page, {116, 345, 346});
    page.on.calcButtonClick = Button109Click;
    return page;
}

} // namespace metal
