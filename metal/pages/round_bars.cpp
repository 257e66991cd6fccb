/*
 * Describes the round bar page from the clear-first preset with the round bar calculation. It
 * supplies its own words (length per running metre, mass in the edition's kilograms), fixed
 * component numbers, a complete layout, the diameter caption and an explicit tab order.
 */
#include "round_bars.h"

#include <metal/calculation/round_bars.h>
#include <metal/pattern/presets.h>

namespace metal {

using enum Role;

namespace {} // namespace

PageDescription roundBarPage(const UnitWords &units)
{
    // The words are given here rather than taken from lengthWords, so the input unit is the
    // running-metre word. Only the mass unit follows the edition.
    PageDescription page =
        clearFirstPage(roundBarCalculation(), {SLengthCaption, SRoundMetreUnit, SMassCaption, units.kilograms});
    page.names = {{ModeGroup, 24},  {SizeCaption, 124}, {SizeCombo, 30},  {InputCaption, 129},
                  {InputEdit, 45},  {InputUnit, 126},   {ResultBox, 23},  {ResultCaption, 127},
                  {ResultEdit, 46}, {ResultUnit, 128},  {CalcButton, 47}, {ClearButton, 48}};
    page.layout = {
        {ModeGroup, {16, 16, 329, 105}},  {SizeCaption, {64, 136}},         {SizeCombo, {56, 160, 89}},
        {InputCaption, {192, 136}},       {InputEdit, {176, 160, 65}},      {InputUnit, {256, 168}},
        {ResultBox, {16, 208, 329, 113}}, {ResultCaption, {24, 32}},        {ResultEdit, {24, 56, 121}},
        {ResultUnit, {160, 64}},          {CalcButton, {176, 336, 75, 25}}, {ClearButton, {264, 336, 75, 25}}};
    page.sizeCaption = SDiameterDCaption;
    // Focus starts at the size list, ahead of the mode group that sits above it in the layout.
    page.tabOrder = {SizeCombo, ModeGroup, InputEdit, ResultEdit, CalcButton, ClearButton};
    return page;
}

} // namespace metal
