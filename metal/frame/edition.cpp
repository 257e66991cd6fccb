/*
 * Builds the menu parts both editions share. Each item carries an object name, a caption, a status
 * hint and the Command the main window maps to a handler.
 */
#include "edition.h"

using namespace Qt::Literals::StringLiterals;

namespace metal {

Menu actionsMenu()
{
    // Items appear in this order. The Separator entry has no caption or hint and gets no handler.
    return {u"N15"_s,
            u"Действия"_s,
            {{u"N1"_s, u"Ярлык на рабочий стол"_s, u"Установка иконки программы на рабочий стол"_s,
              Command::DesktopShortcut},
             {u"N4"_s, u"Ярлык в стартовое меню"_s, u"Сделать ссылку в стартовом меню..."_s, Command::MenuShortcut},
             {u"N5"_s, u"Установить приоритет"_s, u"Установить приоритет программы относительно других окон..."_s,
              Command::StayOnTop},
             {u"N7"_s, u"Снять приоритет"_s, u"Снятие установки приоритета перед другими окнами..."_s,
              Command::NormalOrder},
             {u"N3"_s, {}, {}, Command::Separator},
             {u"N16"_s, u"Выход"_s, u"Выход из программы..."_s, Command::Exit}}};
}

MenuItem aboutItem() { return {u"N6"_s, u"О программе"_s, u"О программе..."_s, Command::About}; }

} // namespace metal
