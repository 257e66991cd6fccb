/*
 * Builds the Stalmera edition's description once, as a function-local static, and returns the same
 * object to every caller, so the main window and the application name read one instance. Fixed
 * frame settings sit beside the shared actions menu, the page list, the navigation and the about
 * content, which other functions make. The frame has an exit button but no clock, banner or status
 * panels.
 */
#include "stalmera.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

const Edition &stalmera()
{
    // Start items with a zero-sized place take their natural size. For example, QRect(288, 8, 0,
    // 0) is empty, so the label goes to (288, 8) at its text's size. The "?" menu holds only the
    // about item.
    static const Edition edition{
        .applicationName = u"Stalmera"_s,
        .caption = u"Стальмера"_s,
        .warningTitle = u"Стальмера"_s,
        .iconFile = u":/stalmera/icon.png"_s,
        .parts = {.clock = false, .banner = false, .exitButton = true, .statusPanels = false},
        .geometry = {.client = QSize(533, 459),
                     .navigation = QRect(8, 8, 160, 425),
                     .pageFrame = QRect(176, 8, 353, 377),
                     .exitButton = QRect(448, 400, 75, 25)},
        .menu = {actionsMenu(), {u"N2"_s, u"?"_s, {aboutItem()}}},
        // A collage: each picture lies above the ones before it.
        .startPage = {{u"Label50"_s, u"Версия 1.1"_s, {}, QRect(288, 8, 0, 0)},
                      {u"Image5"_s, {}, u":/stalmera/sheets.jpg"_s, QRect(56, 16, 0, 0)},
                      {u"Image2"_s, {}, u":/stalmera/bars.jpg"_s, QRect(168, 64, 0, 0)},
                      {u"Image1"_s, {}, u":/stalmera/angles.jpg"_s, QRect(16, 128, 0, 0)},
                      {u"Image4"_s, {}, u":/stalmera/pipes.jpg"_s, QRect(136, 184, 0, 0)}},
        .units = {u"метры"_s, u"кв.метры"_s, u"килограммы"_s},
        .pages = stalmeraPages(),
        .navigation = stalmeraNavigation(),
        .desktopShortcut = u"Ферромер Морвелина О.Р."_s,
        .menuShortcut = u"Стальмера Морвелина О.Р."_s,
        .shortcutComment = u"Стальмера Морвелина О.Р."_s,
        .about = stalmeraAbout(),
    };
    return edition;
}

} // namespace metal
