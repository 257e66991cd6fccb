/*
 * Describes the square and round bar stock pages through one builder that takes each page's
 * component numbers, size caption, table and the object name of an extra label. The label shows
 * millimetres to the right of the size list, and every size change runs the pattern's resetInput.
 */
#include "bar_stock.h"

#include <metal/calculation/bar_stock.h>
#include <metal/pattern/pattern_page.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SSquareSideCaption = u"Сторона квадрата:"_s;
const QString SRoundDiameterCaption = u"Диаметр круга:"_s;

// The two bar stock pages differ in their names, their size captions and their tables. A new size,
// picked or typed, puts the input back to 1 and empties the result.
PageDescription barStockPage(const ComponentNumbers &names, const QString &sizeCaption, const Calculation &calculation,
                             const QString &sizeUnitName, const UnitWords &units)
{
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    page.layout = {
        {ModeGroup, {24, 16, 321, 105}},  {SizeCaption, {64, 144}},         {SizeCombo, {56, 160, 89}},
        {InputCaption, {216, 144}},       {InputEdit, {200, 160, 65}},      {InputUnit, {272, 168}},
        {ResultBox, {24, 208, 321, 105}}, {ResultCaption, {48, 64}},        {ResultEdit, {96, 56, 121}},
        {ResultUnit, {232, 64}},          {CalcButton, {176, 328, 75, 25}}, {ClearButton, {264, 328, 75, 25}}};
    page.sizeCaption = sizeCaption;
    // The extra label sits at left 152, just past the size list's end at 56+89=145, on row 168
    // with the input unit.
    page.extras = {{Extra::Label, sizeUnitName, SMillimetresUnit, {152, 168}}};
    page.calcCaption = SComputeButtonCaption;
    // Clearing empties the input and result before the size header, replacing the base's steps.
    page.clear.steps = {ClearStep::Input, ClearStep::Result, ClearStep::SizeHeader};
    page.on.sizeComboChange = pattern::resetInput;
    page.tabOrder = readingOrder();
    return page;
}

} // namespace

PageDescription squareBarStockPage(const UnitWords &units)
{
    // The label name Label165 falls between the size caption's number 164 and the input caption's
    // 166; the round page's Label171 does the same with 170 and 172.
    return barStockPage({{ModeGroup, 29},
                         {SizeCaption, 164},
                         {SizeCombo, 38},
                         {InputCaption, 166},
                         {InputEdit, 58},
                         {InputUnit, 167},
                         {ResultBox, 30},
                         {ResultCaption, 168},
                         {ResultEdit, 59},
                         {ResultUnit, 169},
                         {CalcButton, 59},
                         {ClearButton, 60}},
                        SSquareSideCaption, squareBarStockCalculation(), u"Label165"_s, units);
}

PageDescription roundBarStockPage(const UnitWords &units)
{
    // Compared with the square page, groups, boxes and the size list go up by 1, labels by 6, and
    // edits and buttons by 2.
    return barStockPage({{ModeGroup, 30},
                         {SizeCaption, 170},
                         {SizeCombo, 39},
                         {InputCaption, 172},
                         {InputEdit, 60},
                         {InputUnit, 173},
                         {ResultBox, 31},
                         {ResultCaption, 174},
                         {ResultEdit, 61},
                         {ResultUnit, 175},
                         {CalcButton, 61},
                         {ClearButton, 62}},
                        SRoundDiameterCaption, roundBarStockCalculation(), u"Label171"_s, units);
}

} // namespace metal
