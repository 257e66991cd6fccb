#include "foundations_page.h"

#include "foundations.h"
#include "history_log.h"

#include <platform/clicklabel.h>

namespace construction {

FoundationsPage::FoundationsPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet2"));

    // Created in the tab order: materials, foundation classes, dimensions, buttons.
    QGroupBox *materials = addGroup(this, QStringLiteral("GroupBox3"), QStringLiteral("Материалы"), {8, 304, 313, 177});
    // The value labels start empty: the program holds no norms that would fill them.
    rows_ = addRows(materials,
                    {{"Label24", QStringLiteral("Бетон, м3"), "Label30"},
                     {"Label25", QStringLiteral("Щиты опалубки 25 мм."), "Label37"},
                     {"Label26", QStringLiteral("Доски 40 мм"), "Label38"},
                     {"Label27", QStringLiteral("Гвозди строительные 100 мм"), "Label39"},
                     {"Label28", QStringLiteral("Проволока стальная 4 мм"), "Label40"},
                     {"Label29", QStringLiteral("Смазка"), "Label41"}},
                    16, 216, 24, 24, QString(), true);

    addRadioGroup(this, QStringLiteral("RadioGroup1"),
                  QStringLiteral("Устройство бетонных (ж.б) фундаментов под колонны"),
                  {QStringLiteral("Объмом до 3 м3, опалубка"), QStringLiteral("Объемом до 5 м3, опалубка"),
                   QStringLiteral("Объемом более 5м3, опалубка"), QStringLiteral("Объемом до 25 м3, опалубка"),
                   QStringLiteral("Объемом более 25 м3, опалубка")},
                  {8, 149, 313, 145});

    QGroupBox *sizes =
        addGroup(this, QStringLiteral("GroupBox4"), QStringLiteral("Размеры конструкции"), {8, 8, 313, 133});
    addLabel(sizes, QStringLiteral("Label31"), QStringLiteral("Длина конструкции"), 16, 26);
    addLabel(sizes, QStringLiteral("Label32"), QStringLiteral("Ширина конструкции"), 16, 48);
    addLabel(sizes, QStringLiteral("Label33"), QStringLiteral("Высота конструкции"), 16, 70);
    length_ = addEdit(sizes, QStringLiteral("Edit8"), QStringLiteral("0"), 208, 16, 89);
    width_ = addEdit(sizes, QStringLiteral("Edit9"), QStringLiteral("0"), 208, 40, 89);
    height_ = addEdit(sizes, QStringLiteral("Edit10"), QStringLiteral("0"), 208, 64, 89);
    for (platform::Edit *edit : {length_, width_, height_})
        emptyOnClick(edit);
    makeBold(addLabel(sizes, QStringLiteral("Label34"), QStringLiteral("Расчет объема, м3 - "), 16, 94));
    volume_ = addLabel(sizes, QStringLiteral("Label35"), QString(), 136, 94);

    auto *link = new platform::ClickLabel(QStringLiteral("Label36"), sizes);
    link->setText(QStringLiteral("Нажать для расчета"));
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blue);
    link->setCursor(Qt::PointingHandCursor);
    link->move(188, 112); // below the volume, which may be long
    link->adjustSize();
    link->onClick.bind([this] { Label36Click(); });

    addClearButton(this, QStringLiteral("BitBtn1"), {144, 492, 89, 25})->onClick.bind([this] { BitBtn1Click(); });
    addCalculateButton(this, QStringLiteral("BitBtn2"), {243, 492, 75, 25})->onClick.bind([this] { BitBtn2Click(); });
}

void FoundationsPage::Label36Click()
{
    setCaption(volume_, foundationVolume(length_->text(), width_->text(), height_->text()));
}

// No material is computed: the rows are shown and logged as they stand.
void FoundationsPage::BitBtn2Click()
{
    setValuesVisible(rows_, true);
    appendResults(history_, rows_);
}

void FoundationsPage::BitBtn1Click() { setValuesVisible(rows_, false); }

} // namespace construction
