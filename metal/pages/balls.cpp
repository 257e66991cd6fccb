/*
 * Describes the steel balls page: mass by count and back, with counts in pieces, on a layout that
 * differs only in where the input stands.
 */
#include "balls.h"

#include <metal/calculation/balls.h>
#include <metal/pattern/presets.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

const QString SBallDiameterCaption = u"Номинальный диаметр, мм.:"_s;

} // namespace

PageDescription ballsPage(const UnitWords &units)
{
    // Starts bare rather than from clearFirstPage, so clearing and tab order are left as the
    // description's own.
    PageDescription page{.calculation = ballsCalculation()};
    page.names = {{ModeGroup, 7},   {SizeCaption, 27}, {SizeCombo, 6},   {InputCaption, 28},
                  {InputEdit, 11},  {InputUnit, 29},   {ResultBox, 6},   {ResultCaption, 30},
                  {ResultEdit, 12}, {ResultUnit, 31},  {CalcButton, 12}, {ClearButton, 13}};
    // The long size caption pushes the input to the right.
    moveInput(page.layout, 184);
    page.modeGroupCaption = SModeGroupCaptionVariant;
    page.modeItems = {SMassByCount, SCountByMass};
    page.words = countWords(units, SPiecesUnit);
    page.sizeCaption = SBallDiameterCaption;
    return page;
}

} // namespace metal
