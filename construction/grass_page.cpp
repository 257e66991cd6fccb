#include "grass_page.h"

namespace construction {

GrassPage::GrassPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet4"));

    QGroupBox *plot = addGroup(this, QStringLiteral("GroupBox5"), QStringLiteral("Размеры площадки"), {8, 16, 313, 81});
    addLabel(plot, QStringLiteral("Label42"), QStringLiteral("Длина конструкции, м"), 16, 26);
    addLabel(plot, QStringLiteral("Label43"), QStringLiteral("Ширина конструкции, м"), 16, 48);
    emptyOnClick(addEdit(plot, QStringLiteral("Edit11"), QStringLiteral("0"), 208, 16, 89));
    emptyOnClick(addEdit(plot, QStringLiteral("Edit12"), QStringLiteral("0"), 208, 40, 89));

    addRadioGroup(this, QStringLiteral("RadioGroup2"), QStringLiteral("Перечень работ"),
                  {QStringLiteral("Посев трав в ручную"), QStringLiteral("Посев трав с помощью механизмов"),
                   QStringLiteral("Посев трав гидропосевом, 1000 м2")},
                  {8, 117, 313, 116});

    QGroupBox *materials = addGroup(this, QStringLiteral("GroupBox6"), QStringLiteral("Материалы"), {8, 248, 313, 233});
    rows_ = addRows(materials,
                    {{"Label48", QStringLiteral("Дерн, м2"), "Label54"},
                     {"Label49", QStringLiteral("Спицы  деревянные, м3"), "Label55"},
                     {"Label50", QStringLiteral("Семена трав, кг"), "Label56"},
                     {"Label51", QStringLiteral("Земля растительная, м3"), "Label57"},
                     {"Label52", QStringLiteral("Удобрения, кг"), "Label58"},
                     {"Label53", QStringLiteral("Эмульсия битумная, л."), "Label59"},
                     {"Label44", QStringLiteral("Эмульсия латексная, л."), "Label45"},
                     {"Label46", QStringLiteral("Опилки, м3"), "Label47"}},
                    16, 216, 24, 24, QString(), false);

    addClearButton(this, QStringLiteral("BitBtn3"), {144, 492, 89, 25})->onClick.bind([this] { BitBtn3Click(); });
    addCalculateButton(this, QStringLiteral("BitBtn4"), {243, 492, 75, 25});
}

void GrassPage::BitBtn3Click() { setValuesVisible(rows_, false); }

} // namespace construction
