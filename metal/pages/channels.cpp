/*
 * Describes the four channel pages through one builder on clearFirstPage's base, with the length
 * words, one layout, the channel number caption and reading-order tabbing. Each public function
 * passes only its component numbers and its table.
 */
#include "channels.h"

#include <metal/calculation/channels.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SChannelNumberCaption = u"Номер швеллера:"_s;

// The four channel pages differ only in their components' names and their tables.
PageDescription channelPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    // Unlike the beam pages, it starts from clearFirstPage, as the angle and bar stock pages do.
    PageDescription page = clearFirstPage(calculation, lengthWords(units));
    page.names = names;
    // The size list spans 16 to 16+113=129 and the input edit 184 to 184+57=241, with its unit at
    // 248 on row 160, eight below the edit's 152.
    page.layout = {
        {ModeGroup, {16, 16, 321, 105}},  {SizeCaption, {24, 128}},         {SizeCombo, {16, 152, 113}},
        {InputCaption, {192, 128}},       {InputEdit, {184, 152, 57}},      {InputUnit, {248, 160}},
        {ResultBox, {16, 200, 321, 105}}, {ResultCaption, {24, 32}},        {ResultEdit, {24, 56, 121}},
        {ResultUnit, {160, 64}},          {CalcButton, {152, 328, 75, 25}}, {ClearButton, {248, 328, 75, 25}}};
    page.sizeCaption = SChannelNumberCaption;
    // All four pages keep readingOrder(), since nothing overrides it after this builder.
    page.tabOrder = readingOrder();
    return page;
}

} // namespace

PageDescription slopedChannelPage(const UnitWords &units)
{
    // From one page to the next, groups, boxes and the size list go up by 1, captions and units by
    // 5, and edits and buttons by 2; the sloped page's ResultBox 13 sits one below its ModeGroup
    // 14.
    return channelPage({{ModeGroup, 14},
                        {SizeCaption, 67},
                        {SizeCombo, 14},
                        {InputCaption, 68},
                        {InputEdit, 25},
                        {InputUnit, 69},
                        {ResultBox, 13},
                        {ResultCaption, 70},
                        {ResultEdit, 26},
                        {ResultUnit, 71},
                        {CalcButton, 27},
                        {ClearButton, 28}},
                       slopedChannelCalculation(), units);
}

PageDescription parallelChannelPage(const UnitWords &units)
{
    return channelPage({{ModeGroup, 15},
                        {SizeCaption, 72},
                        {SizeCombo, 15},
                        {InputCaption, 73},
                        {InputEdit, 27},
                        {InputUnit, 74},
                        {ResultBox, 14},
                        {ResultCaption, 75},
                        {ResultEdit, 28},
                        {ResultUnit, 76},
                        {CalcButton, 29},
                        {ClearButton, 30}},
                       parallelChannelCalculation(), units);
}

PageDescription automotiveChannelPage(const UnitWords &units)
{
    return channelPage({{ModeGroup, 16},
                        {SizeCaption, 77},
                        {SizeCombo, 16},
                        {InputCaption, 78},
                        {InputEdit, 29},
                        {InputUnit, 79},
                        {ResultBox, 15},
                        {ResultCaption, 80},
                        {ResultEdit, 30},
                        {ResultUnit, 81},
                        {CalcButton, 31},
                        {ClearButton, 32}},
                       automotiveChannelCalculation(), units);
}

PageDescription wagonChannelPage(const UnitWords &units)
{
    return channelPage({{ModeGroup, 17},
                        {SizeCaption, 82},
                        {SizeCombo, 17},
                        {InputCaption, 83},
                        {InputEdit, 31},
                        {InputUnit, 84},
                        {ResultBox, 16},
                        {ResultCaption, 85},
                        {ResultEdit, 32},
                        {ResultUnit, 86},
                        {CalcButton, 33},
                        {ClearButton, 34}},
                       wagonChannelCalculation(), units);
}

} // namespace metal
