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
        .startPictureFile = u":/stalmera3/start.png"_s,
        .bannerFile = u":/stalmera3/banner.gif"_s,
        .welcomeStatus = u" Здравствуйте, Вас преветствует предприятие \"Норбаст\" !"_s,
        .bannerStatus = u"Посетить интернет-страницу предприятия \"Норбаст\""_s,
        .windowStatus = u"Предприятие \"Норбаст\" - сервисные услуги"_s,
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
