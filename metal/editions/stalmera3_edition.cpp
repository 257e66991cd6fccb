/*
 * Defines the single Edition record of the fifty-page calculator, built once on first use as a
 * function-local static and returned by reference. It sets the names and captions, the resource
 * files, which frame parts are shown, the window layout, the menus, the status texts, the unit
 * words, the pages, the navigation and the about content.
 */
#include "stalmera3.h"

#include <metal/pages/page_list.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

const Edition &stalmera3()
{
    // The layout adds up. The navigation ends at x 209 and the page frame spans 216–585 of the
    // 592-pixel client. The banner starts 7 pixels under the frame (8 + 377 = 385) and ends at
    // 433, level with the navigation's bottom (8 + 425). The start image is 2 pixels smaller than
    // the frame each way.
    static const Edition edition{
        .applicationName = u"Stalmera3"_s,
        .caption = u"Стальмера 3.0"_s,
        .warningTitle = u"Стальмера 3.0"_s,
        .iconFile = u":/stalmera3/icon.png"_s,
        .bannerFile = u":/stalmera3/banner.gif"_s,
        .parts = {.clock = true, .banner = true, .exitButton = false, .statusPanels = true},
        .geometry = {.client = QSize(592, 459),
                     .navigation = QRect(8, 8, 201, 425),
                     .pageFrame = QRect(216, 8, 369, 377),
                     .banner = QRect(216, 392, 369, 41),
                     .pageFontFamily = u"Arial"_s},
        .menu = {actionsMenu(),
                 {u"N2"_s,
                  u"?"_s,
                  {{u"N9"_s, u"Начальная страница программы"_s, {}, Command::StartPage}, aboutItem()}}},
        .startPage = {{u"Image1"_s, {}, u":/stalmera3/start.png"_s, QRect(0, 0, 367, 375)}},
        .welcomeStatus = u" Здравствуйте, Вас преветствует предприятие \"Норбаст\" !"_s,
        .bannerStatus = u"Посетить интернет-страницу предприятия \"Норбаст\""_s,
        .windowStatus = u"Предприятие \"Норбаст\" - сервисные услуги"_s,
        .units = {u"метр (ов)"_s, u"кв.метр (ов)"_s, u"килограмм (ов)"_s},
        .pages = calculatorPages(),
        .navigation = stalmera3Navigation(),
        .desktopShortcut = u"Ферромер3"_s,
        .menuShortcut = u"Ферромер 3.0"_s,
        .shortcutComment = u"Программные работы Ольвера Морвелина"_s,
        .clientUrl = QUrl(u"https://norbast.example.org/"_s),
        .about = stalmera3About(),
    };
    return edition;
}

} // namespace metal
