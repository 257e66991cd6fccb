#include "stalmera.h"
#include "stalmera_tolerances.h"

#include <metal/calculation/balls.h>
#include <metal/calculation/steel_tape.h>
#include <metal/pages/angles.h>
#include <metal/pages/balls.h>
#include <metal/pages/bar_stock.h>
#include <metal/pages/beams.h>
#include <metal/pages/channels.h>
#include <metal/pages/chequered_sheets.h>
#include <metal/pages/hardware.h>
#include <metal/pages/hexagon_bars.h>
#include <metal/pages/pipes.h>
#include <metal/pages/rails.h>
#include <metal/pages/rebar.h>
#include <metal/pages/round_bars.h>
#include <metal/pages/seamless.h>
#include <metal/pages/square_bars.h>
#include <metal/pages/steel_tape.h>
#include <metal/pages/strip.h>
#include <metal/pages/tin_plate.h>
#include <metal/pattern/pattern_page.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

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

// The seamless page shows its size note from the start, so its diameter change only follows the
// diameter; a button over its mode group opens the tolerances dialog.
PageDescription earlierSeamlessPipePage(const UnitWords &units)
{
    PageDescription page = seamlessPipePage(units);
    page.layout.modeGroup.left = 16;
    page.on.sizeComboChange = seamless::followDiameter;
    for (Extra &extra : page.extras)
        extra.visible = true;
    page.extras << Extra{.kind = Extra::Button,
                         .name = u"Button77"_s,
                         .text = u"Отклонения"_s,
                         .at = {248, 48, 75, 25},
                         .onClick = [](PatternPage &) { showTolerancesDialog(); }};
    return page;
}

} // namespace

// The calculator pages in the frame's order, each with its status text and its builder: the pages
// of Stalmera3 of the same numbers, but for those that behave otherwise in this edition.
QList<PageEntry> stalmeraPages()
{
    return {
        {1, u"Текущий расчет: Двутавры дополнительной серии (Д)"_s, additionalSeriesBeamPage},
        {2, u"Текущий расчет: Балки двутавровые стальные специальные"_s, specialBeamPage},
        {3, u"Текущий расчет: СТО АСЧМ 20-93 - нормальные"_s, seriesBeamPage},
        {4, u"Текущий расчет: Двутавры стальные горячекатанные"_s, hotRolledBeamPage},
        {5, u"Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок"_s, parallelFlangeBeamPage},
        {6, u"Текущий расчет: Шары"_s, earlierBallsPage},
        {7, u"Текущий расчет: Шестигранник"_s, hexagonBarPage},
        {8, u"Текущий расчет: Полоса"_s, stripPage},
        {9, u"Текущий расчет: Лист ромбочное рифление"_s, rhombicSheetPage},
        {11, u"Текущий расчет: Арматура"_s, rebarPage},
        {13, u"Текущий расчет: Швеллер с уклоном внутренних граней полок"_s, slopedChannelPage},
        {15, u"Текущий расчет: Швеллер с паралельными гранями полок"_s, parallelChannelPage},
        {16, u"Текущий расчет: Швеллер специальные для автомобилестроения"_s, automotiveChannelPage},
        {17, u"Текущий расчет: Швеллер специальные для вогоностроения"_s, wagonChannelPage},
        {18, u"Текущий расчет: Уголок равнополочный"_s, earlierEqualAnglePage},
        {22, u"Текущий расчет: Уголок неравнополочный"_s, unequalAnglePage},
        {23, u"Текущий расчет: Уголок гнутый равнополочный"_s, bentAnglePage},
        {24, u"Текущий расчет: Круг"_s, roundBarPage},
        {25, u"Текущий расчет: Квадрат обыкновенный"_s, ordinarySquarePage},
        {26, u"Текущий расчет: Квадрат калиброванный"_s, calibratedSquarePage},
        {27, u"Текущий расчет: Жесть"_s, tinPlatePage},
        {28, u"Текущий расчет: Гвозди строительные"_s, nailsPage},
        {29, u"Текущий расчет: Лист чечевичное рифление"_s, lentilSheetPage},
        {30, u"Текущий расчет: Пруток квадратный"_s, squareBarStockPage},
        {31, u"Текущий расчет: Пруток круглый"_s, roundBarStockPage},
        {32, u"Текущий расчет: Рельсы железнодорожные"_s, railwayRailPage},
        {33, u"Текущий расчет: Рельсы крановые"_s, craneRailPage},
        {34, u"Текущий расчет: Труба водогазопроводная"_s, waterGasPipePage},
        {35, u"Текущий расчет: Труба стальная бесшовная"_s, earlierSeamlessPipePage},
        {36, u"Текущий расчет: Труба электросварная со спиральным швом"_s, spiralSeamPipePage},
        {37, u"Текущий расчет: Труба элетросварная прямошовная"_s, straightSeamPipePage},
        {38, u"Текущий расчет: Труба чугунная, С раструбным соединением"_s, castIronPipePage},
        {39, u"Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"_s, earlierSteelTapePage},
    };
}

} // namespace metal
