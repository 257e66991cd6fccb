/*
 * Describes the wire pages, all built on formulaPage through wirePage with a two-item mode list,
 * length in thousands of metres and a diameter caption. Some pages add a grade list. Five add a
 * cross-section field under the result through addSection: its calculate handler writes the
 * section from the size text through wireSection before the mass or length, and its clear handler
 * also empties the section. The thermocouple and nickel silver pages then replace that calculate
 * handler. The first computes the mass or length before the section; the second writes
 * fixed-precision results in the mass mode without the common calculation.
 */
#include "wires.h"

#include <metal/calculation/wires.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>
#include <platform/combobox.h>
#include <platform/edit.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SWireDiameterCaption = u"Диаметр проволоки:"_s;
const QString SMillimetres = u"мм"_s;
const QString SThousandMetresUnit = u"тыс.метр (ов)"_s;
const QString SSectionCaption = u"Плащадь сечения:"_s;
const QString SSectionUnit = u"мм2"_s;
const QString SThermocoupleStatus = u"Текущий расчет: Термоэлектродная проволока  "_s;

// The components of a wire's cross-section inside the result box: its field, caption and unit.
struct Section {
    // Each number becomes a component name: the edit as Edit<n>, the caption and unit as Label<n>.
    int edit;
    int caption;
    int unit;
};

// Example: 113 gives Edit113, the thermocouple page's section field.
QString editName(int number) { return u"Edit%1"_s.arg(number); }

// The wire pages: the diameter in mm beside the list, lengths in thousands of metres.
PageDescription wirePage(const ComponentNumbers &names, const Calculation &calculation, int sizeUnit,
                         const QString &sizeUnitText, const UnitWords &units)
{
    PageDescription page = formulaPage(names, calculation, sizeUnit, sizeUnitText);
    // Mode 0 is mass by length and mode 1 length by mass; Button109Click relies on 0 meaning mass.
    page.modeItems = {SMassByLength, SLengthByMassVariant};
    // The input unit is the thousand-metres word in every edition; only the mass unit follows the
    // edition's kilograms.
    page.words = {SLengthCaption, SThousandMetresUnit, SMassCaption, units.kilograms};
    page.sizeCaption = SWireDiameterCaption;
    return page;
}

// The section is computed from the size list's text, not its index, so a typed diameter is used as
// it stands. Precision 15 without double is what every caller uses, except nickel silver in the
// mass mode.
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
    // The result box is made 121 pixels tall so the section row fits under the result. The
    // result's caption, edit and unit move up to make room.
    at[ResultBox] = {24, 200, 313, 121};
    at[ResultCaption] = {16, 24};
    at[ResultEdit] = {16, 40, 121};
    at[ResultUnit] = {152, 44};
    // The extras are parented to the result box by its name, built from its number: ResultBox 51
    // gives GroupBox51. Their positions are therefore inside that box.
    const QString box = u"GroupBox%1"_s.arg(page.names[ResultBox]);
    const QString edit = editName(section.edit);
    page.extras << Extra{.kind = Extra::Label,
                         .name = u"Label%1"_s.arg(section.caption),
                         .text = SSectionCaption,
                         .at = {16, 68},
                         .parent = box}
                << Extra{.kind = Extra::Edit, .name = edit, .text = {}, .at = {16, 84, 121}, .parent = box}
                << Extra{.kind = Extra::Label,
                         .name = u"Label%1"_s.arg(section.unit),
                         .text = SSectionUnit,
                         .at = {152, 88},
                         .parent = box};
    // The edit name is captured by value, so the handler keeps working after addSection returns.
    // The section is written before the common calculation.
    page.on.calcButtonClick = [edit](PatternPage &page) {
        writeSection(page, edit);
        pattern::calcButtonClick(page);
    };
    // The common clear runs first, then the section field is emptied.
    page.on.clearButtonClick = [edit](PatternPage &page) {
        pattern::clearButtonClick(page);
        page.component<QLineEdit>(edit)->clear();
    };
}

// The thermocouple wire computes the mass or length of its grade first (without a grade the page's
// no-choice text), then the cross-section, grade or not.
void Button107Click(PatternPage &page)
{
    // The same two steps as addSection's handler, in the reverse order.
    pattern::calcButtonClick(page);
    writeSection(page, editName(113));
}

// In the mass by length the nickel silver wire writes the cross-section with three and the mass with
// four significant digits, each held in double precision first.
void Button109Click(PatternPage &page)
{
    // The section field this page adds through addSection.
    const QString section = editName(116);
    // Mode 1, length by mass, keeps the addSection order at the default precision.
    if (page.choice().mode != 0) {
        writeSection(page, section);
        pattern::calcButtonClick(page);
        return;
    }
    writeSection(page, section, 3, true);
    const PageControls &c = page.controls();
    // The mass is computed directly from the choice, the size text and the input text, bypassing
    // pattern::calcButtonClick. The result is therefore written here, with four significant
    // digits.
    const long double mass = *formulaValue(page.calculation(), page.choice(), c.sizeCombo->text(), c.inputEdit->text());
    c.resultEdit->setText(resultText(mass, 4, true));
}

} // namespace

// Brass has a grade list; its size caption replaces the diameter caption that wirePage sets.
PageDescription brassWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 40},
                                     {GradeCaption, 49},
                                     {GradeCombo, 54},
                                     {SizeCaption, 239},
                                     {SizeCombo, 57},
                                     {InputCaption, 246},
                                     {InputEdit, 78},
                                     {InputUnit, 247},
                                     {ResultBox, 40},
                                     {ResultCaption, 251},
                                     {ResultEdit, 79},
                                     {ResultUnit, 253},
                                     {CalcButton, 80},
                                     {ClearButton, 79}},
                                    brassWireCalculation(), 240, SMillimetresUnit, units);
    page.gradeCaption = SBrassGradeCaption;
    page.gradeText = SBrassGradeChoice;
    page.sizeCaption = u"Размер проволоки"_s;
    return page;
}

PageDescription constantanWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 46},
                                     {SizeCaption, 283},
                                     {SizeCombo, 64},
                                     {InputCaption, 285},
                                     {InputEdit, 92},
                                     {InputUnit, 286},
                                     {ResultBox, 46},
                                     {ResultCaption, 287},
                                     {ResultEdit, 93},
                                     {ResultUnit, 288},
                                     {CalcButton, 92},
                                     {ClearButton, 91}},
                                    constantanWireCalculation(), 284, SMillimetresUnit, units);
    // The size list's placeholder and the clear's list text are the same text, so a clear restores
    // the list's initial wording.
    page.sizeText = page.clear.listText = SYourChoice;
    return page;
}

// A grade list with its own caption and placeholder; the diameter caption from wirePage stays.
PageDescription alloyWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 47},
                                     {GradeCaption, 289},
                                     {GradeCombo, 65},
                                     {SizeCaption, 290},
                                     {SizeCombo, 66},
                                     {InputCaption, 291},
                                     {InputEdit, 95},
                                     {InputUnit, 294},
                                     {ResultBox, 47},
                                     {ResultCaption, 292},
                                     {ResultEdit, 94},
                                     {ResultUnit, 293},
                                     {CalcButton, 94},
                                     {ClearButton, 93}},
                                    alloyWireCalculation(), 295, SMillimetresUnit, units);
    page.gradeCaption = u"Марка сплава:"_s;
    page.gradeText = u"Ваш выбор сплава"_s;
    return page;
}

PageDescription tinZincBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 51},
                                     {SizeCaption, 311},
                                     {SizeCombo, 70},
                                     {InputCaption, 312},
                                     {InputEdit, 102},
                                     {InputUnit, 313},
                                     {ResultBox, 51},
                                     {ResultCaption, 314},
                                     {ResultEdit, 103},
                                     {ResultUnit, 315},
                                     {CalcButton, 101},
                                     {ClearButton, 102}},
                                    tinZincBronzeWireCalculation(), 7, SMillimetresUnit, units);
    // The section field Edit104, with Label316 and Label317, goes inside GroupBox51.
    addSection(page, {104, 316, 317});
    return page;
}

PageDescription siliconManganeseBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 52},
                                     {SizeCaption, 318},
                                     {SizeCombo, 71},
                                     {InputCaption, 319},
                                     {InputEdit, 105},
                                     {InputUnit, 320},
                                     {ResultBox, 52},
                                     {ResultCaption, 321},
                                     {ResultEdit, 106},
                                     {ResultUnit, 322},
                                     {CalcButton, 103},
                                     {ClearButton, 104}},
                                    siliconManganeseBronzeWireCalculation(), 355, SMillimetres, units);
    // The section field Edit107, with Label323 and Label324, goes inside GroupBox52.
    addSection(page, {107, 323, 324});
    return page;
}

PageDescription berylliumBronzeWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 53},
                                     {SizeCaption, 325},
                                     {SizeCombo, 72},
                                     {InputCaption, 326},
                                     {InputEdit, 108},
                                     {InputUnit, 327},
                                     {ResultBox, 53},
                                     {ResultCaption, 328},
                                     {ResultEdit, 109},
                                     {ResultUnit, 329},
                                     {CalcButton, 105},
                                     {ClearButton, 106}},
                                    berylliumBronzeWireCalculation(), 354, SMillimetres, units);
    // The section field Edit110, with Label330 and Label331, goes inside GroupBox53.
    addSection(page, {110, 330, 331});
    return page;
}

PageDescription thermocoupleWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 54},
                                     {GradeCaption, 339},
                                     {GradeCombo, 74},
                                     {SizeCaption, 332},
                                     {SizeCombo, 73},
                                     {InputCaption, 333},
                                     {InputEdit, 111},
                                     {InputUnit, 334},
                                     {ResultBox, 54},
                                     {ResultCaption, 335},
                                     {ResultEdit, 112},
                                     {ResultUnit, 336},
                                     {CalcButton, 107},
                                     {ClearButton, 108}},
                                    thermocoupleWireCalculation(), 356, SMillimetres, units);
    page.gradeCaption = u"Марка материала:"_s;
    page.gradeText = u"Выбор марки материала"_s;
    // addSection has to come before the calcButtonClick assignment below, which replaces its
    // calculate handler; the clear handler from addSection stays.
    addSection(page, {113, 337, 338});
    // The grade stays through the clear and the mode change.
    page.clear.steps.removeOne(ClearStep::GradeText);
    page.on.calcButtonClick = Button107Click;
    // The status line names the chosen grade's text. Without a grade list control, it names the
    // page's grade placeholder.
    page.statusText = [](const PatternPage &page) {
        const platform::ComboBox *grades = page.controls().gradeCombo;
        return SThermocoupleStatus + (grades ? grades->text() : page.description().gradeText);
    };
    return page;
}

PageDescription nickelSilverWirePage(const UnitWords &units)
{
    PageDescription page = wirePage({{ModeGroup, 55},
                                     {SizeCaption, 340},
                                     {SizeCombo, 75},
                                     {InputCaption, 341},
                                     {InputEdit, 114},
                                     {InputUnit, 342},
                                     {ResultBox, 55},
                                     {ResultCaption, 343},
                                     {ResultEdit, 115},
                                     {ResultUnit, 344},
                                     {CalcButton, 109},
                                     {ClearButton, 110}},
                                    nickelSilverWireCalculation(), 357, SMillimetresUnit, units);
    addSection(page, {116, 345, 346});
    // This replaces addSection's calculate handler; the clear handler that empties Edit116 stays.
    page.on.calcButtonClick = Button109Click;
    return page;
}

} // namespace metal
