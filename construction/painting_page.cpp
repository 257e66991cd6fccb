#include "painting_page.h"

#include "history_log.h"
#include "painting.h"

namespace construction {

PaintingPage::PaintingPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet5"));

    QGroupBox *surface = addGroup(this, QStringLiteral("GroupBox7"), QStringLiteral("Размеры окрашиваемой поверхности"),
                                  {8, 8, 313, 105});
    addLabel(surface, QStringLiteral("Label60"), QStringLiteral("Длина (или ширина) поверхности, м"), 16, 26);
    addLabel(surface, QStringLiteral("Label61"), QStringLiteral("Ширина (или высота) поверхности, м"), 16, 48);
    addLabel(surface, QStringLiteral("Label103"), QStringLiteral("Площадь окрашиваемой поверхности, м2  -"), 16, 72);
    area_ = addLabel(surface, QStringLiteral("Label104"), QStringLiteral("0"), 245, 73);
    area_->hide();
    sideA_ = addEdit(surface, QStringLiteral("Edit13"), QStringLiteral("0"), 224, 18, 73);
    sideB_ = addEdit(surface, QStringLiteral("Edit14"), QStringLiteral("0"), 224, 42, 73);
    emptyOnClick(sideA_);
    emptyOnClick(sideB_);

    const QString valueCaption = QStringLiteral("Label69");
    QGroupBox *priming =
        addGroup(this, QStringLiteral("GroupBox9"), QStringLiteral("Материалы для проолифки"), {8, 216, 313, 89});
    rows_ << addRow(priming, {"Label62", QStringLiteral("Олифа, кг"), "Label69"}, {16, 24}, {224, 24}, valueCaption,
                    false)
          << addRow(priming, {"Label63", QStringLiteral("Краски тертые, кг"), "Label70"}, {16, 48}, {224, 48},
                    valueCaption, false);
    QGroupBox *painting =
        addGroup(this, QStringLiteral("GroupBox10"), QStringLiteral("Материалы для окраски"), {8, 320, 313, 161});
    addLabel(painting, QStringLiteral("Label65"), QStringLiteral("в том числе:"), 24, 48);
    rows_ << addRow(painting, {"Label64", QStringLiteral("Состав окрасочный, кг"), "Label71"}, {24, 32}, {224, 48},
                    valueCaption, false)
          << addRow(painting, {"Label66", QStringLiteral("Сурик железный тертый, кг."), "Label72"}, {24, 72}, {224, 72},
                    valueCaption, false)
          << addRow(painting, {"Label67", QStringLiteral("Олифа,кг "), "Label73"}, {24, 96}, {224, 96}, valueCaption,
                    false)
          << addRow(painting, {"Label68", QStringLiteral("Ветошь,кг"), "Label74"}, {24, 120}, {224, 120}, valueCaption,
                    false);

    addClearButton(this, QStringLiteral("BitBtn5"), {144, 492, 89, 25})->onClick.bind([this] { BitBtn5Click(); });
    addCalculateButton(this, QStringLiteral("BitBtn6"), {243, 492, 75, 25})->onClick.bind([this] { BitBtn4Click(); });

    coats_ = addRadioGroup(this, QStringLiteral("RadioGroup3"), QStringLiteral("Перечень работ"),
                           columnTexts(PaintingCoats, &PaintingNorms::condition), {8, 120, 313, 81});
    coats_->setItemIndex(0);
}

void PaintingPage::BitBtn4Click()
{
    const double area = paintingArea(sideA_->text(), sideB_->text());
    setCaption(area_, paintingText(area));

    const int coat = coats_->itemIndex();
    if (coat >= 0) {
        setValues(rows_, paintingAmounts(area, coat));
        history_.append(QStringLiteral("Условия расчета:"));
        history_.append(QString::fromUtf16(PaintingCoats[coat].condition));
    }
    setValuesVisible(rows_, true);
    area_->show();

    history_.append(QStringLiteral("Необходимые материалы:"));
    appendResults(history_, rows_);
}

void PaintingPage::BitBtn5Click()
{
    setValuesVisible(rows_, false);
    area_->hide();
}

} // namespace construction
