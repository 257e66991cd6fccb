/*
 * Builds the grass-sowing page: two plot dimension edits, a choice of sowing method, eight
 * material rows, and the clear and calculate buttons. Only the rows are kept in a member, so that
 * the clear handler can hide their values. The edits and the method choice live in the widget tree
 * as made and are held in no member.
 */
#include "grass_page.h"

using namespace Qt::Literals::StringLiterals;

namespace construction {

GrassPage::GrassPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"TabSheet4"_s);

    QGroupBox *plot = addGroup(this, u"GroupBox5"_s, u"Размеры площадки"_s, {8, 16, 313, 81});
    addLabel(plot, u"Label42"_s, u"Длина конструкции, м"_s, 16, 26);
    addLabel(plot, u"Label43"_s, u"Ширина конструкции, м"_s, 16, 48);
    // emptyOnClick is given each edit straight from addEdit, since the page stores neither.
    emptyOnClick(addEdit(plot, u"Edit11"_s, u"0"_s, 208, 16, 89));
    emptyOnClick(addEdit(plot, u"Edit12"_s, u"0"_s, 208, 40, 89));

    addRadioGroup(
        this, u"RadioGroup2"_s, u"Перечень работ"_s,
        {u"Посев трав в ручную"_s, u"Посев трав с помощью механизмов"_s, u"Посев трав гидропосевом, 1000 м2"_s},
        {8, 117, 313, 116});

    QGroupBox *materials = addGroup(this, u"GroupBox6"_s, u"Материалы"_s, {8, 248, 313, 233});
    rows_ = addRows(materials,
                    {{"Label48", u"Дерн, м2"_s, "Label54"},
                     {"Label49", u"Спицы  деревянные, м3"_s, "Label55"},
                     {"Label50", u"Семена трав, кг"_s, "Label56"},
                     {"Label51", u"Земля растительная, м3"_s, "Label57"},
                     {"Label52", u"Удобрения, кг"_s, "Label58"},
                     {"Label53", u"Эмульсия битумная, л."_s, "Label59"},
                     {"Label44", u"Эмульсия латексная, л."_s, "Label45"},
                     {"Label46", u"Опилки, м3"_s, "Label47"}},
                    16, 216, 24, 24, QString(), false);

    addClearButton(this, u"BitBtn3"_s, {144, 492, 89, 25})->onClick.bind([this] { BitBtn3Click(); });
    addCalculateButton(this, u"BitBtn4"_s, {243, 492, 75, 25});
}

// Hides the row values only. The plot dimensions and the chosen method stay as they were.
void GrassPage::BitBtn3Click() { setValuesVisible(rows_, false); }

} // namespace construction
