/*
 * Describes the five I-beam pages on a bare base that sets only the calculation, the names, the
 * variant mode caption, the length words and the beam number caption. Each page then changes what
 * differs: the additional series swaps three captions, three pages show a no-selection text in the
 * size list, and the series page adds a kind group at the top left and moves the rows beneath it
 * down. Only the series page touches the layout; the others keep the description's own.
 */
#include "beams.h"

#include <metal/calculation/beams.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SBrandCaption = u"Марка:"_s;
const QString SBeamNumberCaption = u"Номер балки:"_s;
const QString SSeriesGroupCaption = u"СТО АСЧМ 20-93"_s;

PageDescription beamPage(const ComponentNumbers &names, const Calculation &calculation, const UnitWords &units)
{
    PageDescription page{.calculation = calculation};
    page.names = names;
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.words = lengthWords(units);
    page.sizeCaption = SBeamNumberCaption;
    return page;
}

} // namespace

PageDescription additionalSeriesBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({{ModeGroup, 2},
                                     {SizeCaption, 6},
                                     {SizeCombo, 2},
                                     {InputCaption, 8},
                                     {InputEdit, 3},
                                     {InputUnit, 9},
                                     {ResultBox, 2},
                                     {ResultCaption, 10},
                                     {ResultEdit, 4},
                                     {ResultUnit, 11},
                                     {CalcButton, 4},
                                     {ClearButton, 3}},
                                    additionalSeriesBeamCalculation(), units);
    // Set back from the base's variant caption to SModeGroupCaption, the only beam page that does
    // so.
    page.modeGroupCaption = SModeGroupCaption;
    page.sizeCaption = SBrandCaption;
    page.calcCaption = SComputeButtonCaption;
    return page;
}

PageDescription specialBeamPage(const UnitWords &units)
{
    // Takes the base unchanged: the variant mode caption and the beam number caption.
    return beamPage({{ModeGroup, 1},
                     {SizeCaption, 1},
                     {SizeCombo, 1},
                     {InputCaption, 2},
                     {InputEdit, 1},
                     {InputUnit, 3},
                     {ResultBox, 1},
                     {ResultCaption, 4},
                     {ResultEdit, 2},
                     {ResultUnit, 5},
                     {CalcButton, 2},
                     {ClearButton, 1}},
                    specialBeamCalculation(), units);
}

PageDescription seriesBeamPage(const UnitWords &units)
{
    // The only beam page with a KindGroup number, which the layout below places.
    PageDescription page = beamPage({{ModeGroup, 4},
                                     {KindGroup, 3},
                                     {SizeCaption, 12},
                                     {SizeCombo, 3},
                                     {InputCaption, 13},
                                     {InputEdit, 5},
                                     {InputUnit, 14},
                                     {ResultBox, 3},
                                     {ResultCaption, 15},
                                     {ResultEdit, 6},
                                     {ResultUnit, 16},
                                     {CalcButton, 7},
                                     {ClearButton, 6}},
                                    seriesBeamCalculation(), units);
    page.kindGroupCaption = SSeriesGroupCaption;
    // The size list opens showing SNoSelection rather than an item.
    page.sizeText = SNoSelection;
    // The series group stands at the top left, beside the mode group.
    Layout &at = page.layout;
    // The kind group spans 24 to 24+153=177 and the mode group 184 to 184+145=329, both from top
    // 16 to 16+121=137.
    at[KindGroup] = {24, 16, 153, 121};
    at[ModeGroup] = {184, 16, 145, 121};
    // The size row, input and result box move down 8; the result caption, edit and unit and both
    // buttons are not in the list and keep their places.
    for (Place *below :
         {&at[SizeCaption], &at[SizeCombo], &at[InputCaption], &at[InputEdit], &at[InputUnit], &at[ResultBox]})
        below->top += 8;
    return page;
}

PageDescription hotRolledBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({{ModeGroup, 5},
                                     {SizeCaption, 17},
                                     {SizeCombo, 4},
                                     {InputCaption, 18},
                                     {InputEdit, 7},
                                     {InputUnit, 19},
                                     {ResultBox, 4},
                                     {ResultCaption, 20},
                                     {ResultEdit, 8},
                                     {ResultUnit, 21},
                                     {CalcButton, 9},
                                     {ClearButton, 8}},
                                    hotRolledBeamCalculation(), units);
    // As on the series page, the size list opens on SNoSelection; the parallel flange page below
    // does the same.
    page.sizeText = SNoSelection;
    return page;
}

PageDescription parallelFlangeBeamPage(const UnitWords &units)
{
    PageDescription page = beamPage({{ModeGroup, 6},
                                     {SizeCaption, 22},
                                     {SizeCombo, 5},
                                     {InputCaption, 23},
                                     {InputEdit, 9},
                                     {InputUnit, 24},
                                     {ResultBox, 5},
                                     {ResultCaption, 25},
                                     {ResultEdit, 10},
                                     {ResultUnit, 26},
                                     {CalcButton, 10},
                                     {ClearButton, 11}},
                                    parallelFlangeBeamCalculation(), units);
    page.sizeText = SNoSelection;
    return page;
}

} // namespace metal
