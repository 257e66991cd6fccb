#include "gates_page.h"

#include "gates.h"
#include "history_log.h"

namespace construction {

GatesPage::GatesPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet10"));

    kinds_ = addRadioGroup(this, QStringLiteral("RadioGroup6"), QStringLiteral("Перчень работ"),
                           columnTexts(GateKinds, &GateKind::item), {8, 8, 313, 217});
    kinds_->onClick.bind([this] { RadioGroup6Click(); });

    areaCaption_ = addLabel(this, QStringLiteral("Label106"), QStringLiteral("Площадь конструкций"), 48, 248);
    area_ = addEdit(this, QStringLiteral("Edit17"), QStringLiteral("1"), 168, 245, 49);
    areaUnit_ = addLabel(this, QStringLiteral("Label117"), QStringLiteral("100 м2 ворот"), 224, 248);

    QGroupBox *materials =
        addGroup(this, QStringLiteral("GroupBox12"), QStringLiteral("Расход материалов"), {8, 280, 313, 193});
    rows_ = addRows(materials,
                    {{"Label118", QStringLiteral("Бревна 180 мм., м3"), "Label125"},
                     {"Label119", QStringLiteral("Бруски 50-60 мм., м3"), "Label126"},
                     {"Label120", QStringLiteral("Доски 19-22 мм, м3"), "Label127"},
                     {"Label121", QStringLiteral("Доск 25-32 мм., м3"), "Label128"},
                     {"Label122", QStringLiteral("Болты и поковки, кг."), "Label129"},
                     {"Label123", QStringLiteral("Смола, кг."), "Label130"},
                     {"Label124", QStringLiteral("Гвозди, кг."), "Label131"}},
                    56, 232, 24, 24, QStringLiteral("0,00"), false);

    addButton(this, QStringLiteral("Button6"), QStringLiteral("&Очистить"), {160, 488, 75, 25})->onClick.bind([this] {
        Button6Click();
    });
    addButton(this, QStringLiteral("Button5"), QStringLiteral("&Расчет"), {240, 488, 75, 25})->onClick.bind([this] {
        Button5Click();
    });
}

// With no kind chosen nothing has been computed, so nothing is shown or logged.
void GatesPage::Button5Click()
{
    const int k = kinds_->itemIndex();
    if (k < 0)
        return;
    const QStringList amounts = gateAmounts(area_->text(), k);
    setValuesVisible(rows_, true);
    setValues(rows_, amounts);

    appendCalculation(history_, QString::fromUtf16(GateKinds[k].name),
                      areaCaption_->text() + QStringLiteral(": ") + area_->text() + QStringLiteral(" - ед.изм.( ")
                          + areaUnit_->text() + QStringLiteral(" )"),
                      rows_);
}

void GatesPage::RadioGroup6Click()
{
    history_.append(choiceLine(QString::fromUtf16(GateKinds[kinds_->itemIndex()].name)));
}

void GatesPage::Button6Click()
{
    setValuesVisible(rows_, false);
    area_->setText(QStringLiteral("1"));
    kinds_->setItemIndex(-1);
}

} // namespace construction
