/*
 * Builds the reinforcing bar page from the clear-first preset: the bar calculation with length
 * words, fixed component numbers for the twelve roles, and the preset's layout with the input
 * shifted right. The caption is the nominal diameter text.
 */
#include "rebar.h"

#include <metal/calculation/rebar.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SNominalDiameterCaption = u"Номинальный диаметр в мм.:"_s;

} // namespace

PageDescription rebarPage(const UnitWords &units)
{
    PageDescription page = clearFirstPage(rebarCalculation(), lengthWords(units));
    // Each role maps to the number that its component's name is built from. The layout comes from
    // clearFirstPage, so only the names are set here.
    page.names = {{ModeGroup, 11},  {SizeCaption, 52}, {SizeCombo, 11},  {InputCaption, 55},
                  {InputEdit, 20},  {InputUnit, 56},   {ResultBox, 10},  {ResultCaption, 53},
                  {ResultEdit, 19}, {ResultUnit, 54},  {CalcButton, 21}, {ClearButton, 22}};
    // The long size caption pushes the input to the right.
    moveInput(page.layout, 184);
    page.sizeCaption = SNominalDiameterCaption;
    return page;
}

} // namespace metal
