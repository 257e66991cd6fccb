#include "stalmera3.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

const Edition &stalmera3()
{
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
        .menu = {{u"N15"_s,
                  u"Действия"_s,
                  {{u"N1"_s, u"Ярлык на рабочий стол"_s, u"Установка иконки программы на рабочий стол"_s,
                    Command::DesktopShortcut},
                   {u"N4"_s, u"Ярлык в стартовое меню"_s, u"Сделать ссылку в стартовом меню..."_s,
                    Command::MenuShortcut},
                   {u"N5"_s, u"Установить приоритет"_s, u"Установить приоритет программы относительно других окон..."_s,
                    Command::StayOnTop},
                   {u"N7"_s, u"Снять приоритет"_s, u"Снятие установки приоритета перед другими окнами..."_s,
                    Command::NormalOrder},
                   {u"N3"_s, {}, {}, Command::Separator},
                   {u"N16"_s, u"Выход"_s, u"Выход из программы..."_s, Command::Exit}}},
                 {u"N2"_s,
                  u"?"_s,
                  {{u"N9"_s, u"Начальная страница программы"_s, {}, Command::StartPage},
                   {u"N6"_s, u"О программе"_s, u"О программе..."_s, Command::About}}}},
        .startPage = {{u"Image1"_s, {}, u":/stalmera3/start.png"_s, QRect(0, 0, 367, 375)}},
        .welcomeStatus = u" Здравствуйте, Вас преветствует предприятие \"Норбаст\" !"_s,
        .bannerStatus = u"Посетить интернет-страницу предприятия \"Норбаст\""_s,
        .windowStatus = u"Предприятие \"Норбаст\" - сервисные услуги"_s,
        .units = {u"метр (ов)"_s, u"кв.метр (ов)"_s, u"килограмм (ов)"_s},
        .pages = stalmera3Pages(),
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
