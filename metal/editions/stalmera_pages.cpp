#include "stalmera.h"
#include "stalmera_tolerances.h"

#include <metal/calculation/balls.h>
#include <metal/calculation/steel_tape.h>
#include <metal/pages/angles.h>
#include <metal/pages/balls.h>
#include <metal/pages/page_list.h>
#include <metal/pages/seamless.h>
#include <metal/pages/steel_tape.h>
#include <metal/pattern/pattern_page.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

using enum Role;

namespace {

PageDescription earlierBallsPage(const UnitWords &units)
{
    PageDescription page = ballsPage(units);
    page.calculation = earlierBallsCalculation();
    return page;
}

PageDescription earlierSteelTapePage(const UnitWords &units)
{
    PageDescription page = steelTapePage(units);
    page.calculation = earlierSteelTapeCalculation();
    return page;
}

std::unique_ptr<QDialog> tolerancesDialog() { return std::make_unique<TForm1>(); }

// The seamless page shows its size note from the start, so its diameter change only follows the
// diameter; a button over its mode group opens the tolerances dialog.
PageDescription earlierSeamlessPipePage(const UnitWords &units)
{
    PageDescription page = seamlessPipePage(units);
    page.layout[ModeGroup].left = 16;
    page.on.sizeComboChange = seamless::followDiameter;
    for (Extra &extra : page.extras)
        extra.visible = true;
    page.extras << Extra{.kind = Extra::Button,
                         .name = u"Button77"_s,
                         .text = u"Отклонения"_s,
                         .at = {248, 48, 75, 25},
                         .onClick = [](PatternPage &page) { page.host().showDialog(tolerancesDialog); }};
    return page;
}

} // namespace

// The pages of the calculator up to the steel tape page, from which the later edition goes on; four
// of them behave otherwise in this edition.
QList<PageEntry> stalmeraPages()
{
    return withVariants(calculatorPagesThrough(steelTapePage), {{ballsPage, earlierBallsPage},
                                                                {equalAnglePage, earlierEqualAnglePage},
                                                                {seamlessPipePage, earlierSeamlessPipePage},
                                                                {steelTapePage, earlierSteelTapePage}});
}

} // namespace metal
