/*
 * Lists every calculator page with its number, status text and builder, and derives shorter or
 * altered lists from it. calculatorPagesThrough cuts the list after a given builder, and
 * withVariants swaps in an edition's builders. Both keep calculatorPages' order as it stands,
 * which is not sorted by number: 44 comes before 40, and 41 sits near the end.
 */
#include "page_list.h"

#include "angles.h"
#include "balls.h"
#include "bar_stock.h"
#include "beams.h"
#include "cables.h"
#include "channels.h"
#include "chequered_sheets.h"
#include "hardware.h"
#include "hexagon_bars.h"
#include "nonferrous.h"
#include "pipes.h"
#include "rails.h"
#include "rebar.h"
#include "round_bars.h"
#include "seamless.h"
#include "square_bars.h"
#include "steel_tape.h"
#include "strip.h"
#include "tin_plate.h"
#include "wires.h"

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace metal {

QList<PageEntry> calculatorPages()
{
    // The series beam, cast-iron pipe and thermocouple wire pages compose their status texts from a
    // choice on the page.
    return {
        {1, u"Текущий расчет: Двутавры дополнительной серии (Д)"_s, additionalSeriesBeamPage},
        {2, u"Текущий расчет: Балки двутавровые стальные специальные"_s, specialBeamPage},
        {3, {}, seriesBeamPage},
        {4, u"Текущий расчет: Двутавры стальные горячекатанные"_s, hotRolledBeamPage},
        {5, u"Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок"_s, parallelFlangeBeamPage},
        {6, u"Текущий расчет: Шары"_s, ballsPage},
        {7, u"Текущий расчет: Шестигранник"_s, hexagonBarPage},
        {8, u"Текущий расчет: Полоса"_s, stripPage},
        {9, u"Текущий расчет: Лист ромбочное рифление"_s, rhombicSheetPage},
        {11, u"Текущий расчет: Арматура"_s, rebarPage},
        {13, u"Текущий расчет: Швеллер с уклоном внутренних граней полок"_s, slopedChannelPage},
        {15, u"Текущий расчет: Швеллер с паралельными гранями полок"_s, parallelChannelPage},
        {16, u"Текущий расчет: Швеллер специальные для автомобилестроения"_s, automotiveChannelPage},
        {17, u"Текущий расчет: Швеллер специальные для вогоностроения"_s, wagonChannelPage},
        {18, u"Текущий расчет: Уголок равнополочный"_s, equalAnglePage},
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
        {35, u"Текущий расчет: Труба стальная бесшовная"_s, seamlessPipePage},
        {36, u"Текущий расчет: Труба электросварная со спиральным швом"_s, spiralSeamPipePage},
        {37, u"Текущий расчет: Труба элетросварная прямошовная"_s, straightSeamPipePage},
        {38, {}, castIronPipePage},
        {39, u"Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"_s, steelTapePage},
        {42, u"Текущий расчет: Трубы стальные квадратные"_s, squarePipePage},
        {44, u"Текущий расчет: Листы и полосы медные"_s, copperSheetPage},
        {40, u"Текущий расчет: Проволока латунная"_s, brassWirePage},
        {43, u"Текущий расчет: Квадрат латунный тянутый"_s, brassSquarePage},
        {45, u"Текущий расчет: Круг медный"_s, copperRoundPage},
        {46, u"Текущий расчет: Круг латунный"_s, brassRoundPage},
        {47, u"Текущий расчет: Проволока константановая"_s, constantanWirePage},
        {48, u"Текущий расчет: Проволока из сплавов (в ассортименте)"_s, alloyWirePage},
        {49, u"Текущий расчет: Гайка стальная с крупным шагом резьбы"_s, steelNutPage},
        {50, u"Текущий расчет: Гайка из латуни с крупным шагом резьбы"_s, brassNutPage},
        {52, u"Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)"_s, tinZincBronzeWirePage},
        {53, u"Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)"_s, siliconManganeseBronzeWirePage},
        {54, u"Текущий расчет: Проволока из берилливой бронзы (БрБ2)"_s, berylliumBronzeWirePage},
        {55, {}, thermocoupleWirePage},
        {56, u"Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)"_s, nickelSilverWirePage},
        {41, u"Текущий расчет: Алюминевый силовой кабель"_s, aluminiumCablePage},
        {57, u"Текущий расчет: Медный силовой кабель"_s, copperCablePage},
    };
}

QList<PageEntry> calculatorPagesThrough(PageBuilder last)
{
    // Each call cuts its own copy of the full list.
    QList<PageEntry> pages = calculatorPages();
    // The page is found by comparing builders; if the same builder appears twice, the first match
    // ends the list.
    const auto through = std::ranges::find(pages, last, &PageEntry::build);
    // An unknown builder keeps the whole list, since erasing from end to end removes nothing.
    // Otherwise everything after the match goes, so passing hexagonBarPage keeps the first seven
    // entries.
    pages.erase(through == pages.end() ? through : through + 1, pages.end());
    return pages;
}

QList<PageEntry> withVariants(QList<PageEntry> pages, std::initializer_list<Variant> variants)
{
    // Each page is checked against every variant in turn, and the pages keep their order, numbers
    // and status texts.
    for (PageEntry &page : pages) {
        for (const Variant &variant : variants) {
            // The test sees the builder as already replaced, so a later variant whose page is an
            // earlier variant's builder replaces it again.
            if (page.build == variant.page)
                page.build = variant.variant;
        }
    }
    // Variants that match no page have no effect.
    return pages;
}

} // namespace metal
