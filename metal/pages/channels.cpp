#include "channels.h"

#include <metal/calculation/channels.h>

namespace metal {

namespace {

const QString SChannelNumberCaption = QStringLiteral("Номер швеллера:");

// The four channel pages differ only in their components' names and their tables.
PageDescription channelPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.layout = {.modeGroup = {16, 16, 321, 105},
                   .sizeCaption = {24, 128},
                   .sizeCombo = {16, 152, 113},
                   .inputCaption = {192, 128},
                   .inputEdit = {184, 152, 57},
                   .inputUnit = {248, 160},
                   .resultBox = {16, 200, 321, 105},
                   .resultCaption = {24, 32},
                   .resultEdit = {24, 56, 121},
                   .resultUnit = {160, 64},
                   .calcButton = {152, 328, 75, 25},
                   .clearButton = {248, 328, 75, 25}};
    page.words = lengthWords(units);
    page.designWords.massUnit = SKilogramsPluralUnit;
    page.sizeCaption = SChannelNumberCaption;
    page.modeClear = ModeClear::BeforeCaptions;
    page.clearSteps = {ClearStep::SizeText, ClearStep::Input, ClearStep::Result};
    page.clearText = SNotSelected;
    page.tabOrder = {Focus::ModeGroup,  Focus::SizeCombo,  Focus::InputEdit,
                     Focus::ResultEdit, Focus::CalcButton, Focus::ClearButton};
    return page;
}

} // namespace

PageDescription slopedChannelPage(const UnitWords &units)
{
    return channelPage({.modeGroup = 14,
                        .sizeCaption = 67,
                        .sizeCombo = 14,
                        .inputCaption = 68,
                        .inputEdit = 25,
                        .inputUnit = 69,
                        .resultBox = 13,
                        .resultCaption = 70,
                        .resultEdit = 26,
                        .resultUnit = 71,
                        .calcButton = 27,
                        .clearButton = 28},
                       slopedChannelCalculation(), units);
}

PageDescription parallelChannelPage(const UnitWords &units)
{
    return channelPage({.modeGroup = 15,
                        .sizeCaption = 72,
                        .sizeCombo = 15,
                        .inputCaption = 73,
                        .inputEdit = 27,
                        .inputUnit = 74,
                        .resultBox = 14,
                        .resultCaption = 75,
                        .resultEdit = 28,
                        .resultUnit = 76,
                        .calcButton = 29,
                        .clearButton = 30},
                       parallelChannelCalculation(), units);
}

PageDescription automotiveChannelPage(const UnitWords &units)
{
    return channelPage({.modeGroup = 16,
                        .sizeCaption = 77,
                        .sizeCombo = 16,
                        .inputCaption = 78,
                        .inputEdit = 29,
                        .inputUnit = 79,
                        .resultBox = 15,
                        .resultCaption = 80,
                        .resultEdit = 30,
                        .resultUnit = 81,
                        .calcButton = 31,
                        .clearButton = 32},
                       automotiveChannelCalculation(), units);
}

PageDescription wagonChannelPage(const UnitWords &units)
{
    return channelPage({.modeGroup = 17,
                        .sizeCaption = 82,
                        .sizeCombo = 17,
                        .inputCaption = 83,
                        .inputEdit = 31,
                        .inputUnit = 84,
                        .resultBox = 16,
                        .resultCaption = 85,
                        .resultEdit = 32,
                        .resultUnit = 86,
                        .calcButton = 33,
                        .clearButton = 34},
                       wagonChannelCalculation(), units);
}

} // namespace metal
