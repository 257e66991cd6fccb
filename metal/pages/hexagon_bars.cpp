/*
 * Describes the hexagonal bar page, which converts between length and mass for a size chosen from
 * a list, with a fixed layout and a size caption split over two labels.
 */
#include "hexagon_bars.h"

#include <metal/calculation/hexagon_bars.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SInscribedCircleCaption = u"Диаметр вписанной "_s;
const QString SInscribedCircleCaptionEnd = u"окружности, мм."_s;

} // namespace

PageDescription hexagonBarPage(const UnitWords &units)
{
    PageDescription page{.calculation = hexagonBarCalculation()};
    page.names = {{ModeGroup, 8},   {SizeCaption, 32}, {SizeCombo, 7},   {InputCaption, 33},
                  {InputEdit, 13},  {InputUnit, 34},   {ResultBox, 7},   {ResultCaption, 35},
                  {ResultEdit, 14}, {ResultUnit, 36},  {CalcButton, 15}, {ClearButton, 14}};
    page.layout = {
        {ModeGroup, {24, 16, 297, 105}},  {SizeCaption, {24, 128}},         {SizeCombo, {32, 160, 89}},
        {InputCaption, {160, 136}},       {InputEdit, {160, 160, 73}},      {InputUnit, {240, 168}},
        {ResultBox, {24, 200, 305, 105}}, {ResultCaption, {32, 32}},        {ResultEdit, {32, 56, 121}},
        {ResultUnit, {168, 64}},          {CalcButton, {168, 328, 75, 25}}, {ClearButton, {256, 328, 75, 25}}};
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    // The size caption's second line.
    page.sizeCaption = SInscribedCircleCaption;
    // Label51 holds the caption's second half, 16 pixels below the first, at 32, 144.
    page.extras = {{Extra::Label, u"Label51"_s, SInscribedCircleCaptionEnd, {32, 144}}};
    page.resultBoxCaption = SResultBoxCaptionWithoutColon;
    // The clear button comes before the calculate button in the tab order, although the calculate
    // button stands to its left, at 168 against 256.
    page.tabOrder = {ModeGroup, SizeCombo, InputEdit, ResultEdit, ClearButton, CalcButton};
    return page;
}

} // namespace metal
