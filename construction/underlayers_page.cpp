#include "underlayers_page.h"

#include "history_log.h"
#include "underlayers.h"

#include <platform/numbers.h>

namespace construction {

UnderlayersPage::UnderlayersPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet7"));

    // First in the tab order.
    addButton(this, QStringLiteral("Button1"), QStringLiteral("&Расчет"), {248, 496, 75, 25})->onClick.bind([this] {
        Button1Click();
    });

    kinds_ = addRadioGroup(this, QStringLiteral("RadioGroup4"), QStringLiteral("Устройство подстилающего слоя"),
                           columnTexts(underlayerKinds(), &UnderlayerKind::item), {8, 8, 313, 225});
    kinds_->onClick.bind([this] { RadioGroup4Click(); });

    volumeCaption_ = addLabel(this, QStringLiteral("Label20"), QStringLiteral("Объем подстилающего слоя"), 24, 248);
    volume_ = addEdit(this, QStringLiteral("Edit15"), QStringLiteral("1"), 176, 243, 57);
    volumeUnit_ = addLabel(this, QStringLiteral("Label78"), QStringLiteral("куб. метр(ов)"), 240, 248);

    QGroupBox *materials = addGroup(this, QStringLiteral("GroupBox8"), QStringLiteral("Материалы"), {8, 272, 313, 217});
    rows_ = addRows(materials,
                    {{"Label79", QStringLiteral("Песок, куб. метр"), "Label90"},
                     {"Label80", QStringLiteral("Шлак или гравий, куб. метр"), "Label91"},
                     {"Label81", QStringLiteral("Щебень, куб. метр"), "Label92"},
                     {"Label82", QStringLiteral("Клинец, куб. метр"), "Label93"},
                     {"Label83", QStringLiteral("Каменная мелочь. куб. метр"), "Label94"},
                     {"Label84", QStringLiteral("Глина, куб. метр"), "Label95"},
                     {"Label85", QStringLiteral("Битум БН-60/90, кг."), "Label96"},
                     {"Label86", QStringLiteral("Глина Песок, куб. метр"), "Label97"},
                     {"Label87", QStringLiteral("Бетон, куб. метр"), "Label98"},
                     {"Label88", QStringLiteral("Бетон кислоупорный, куб. метр"), "Label99"},
                     {"Label89", QStringLiteral("Водный раствор серной кислоты, кг."), "Label100"},
                     {"Label101", QStringLiteral("Камень булыжный, м3"), "Label102"}},
                    24, 232, 16, 16, QStringLiteral("0,00"), false);

    addButton(this, QStringLiteral("Button2"), QStringLiteral("&Очистить"), {168, 496, 75, 25})->onClick.bind([this] {
        Button2Click();
    });
}

void UnderlayersPage::Button1Click()
{
    const int k = kinds_->itemIndex();
    if (k < 0)
        return;
    const UnderlayerKind &kind = underlayerKinds()[k];
    const long double volume = platform::parseInput(volume_->text());

    QList<ResultRow> used;
    for (const UnderlayerMaterial &material : kind.materials) {
        const ResultRow &row = rows_[material.row - 1];
        row.value->show();
        setCaption(row.value, underlayerAmount(volume, kind, material));
        used << row;
    }
    appendCalculation(history_, QString::fromUtf16(kind.heading),
                      volumeCaption_->text() + QStringLiteral(": ") + volume_->text() + u' ' + volumeUnit_->text(),
                      used);
}

void UnderlayersPage::RadioGroup4Click()
{
    history_.append(choiceLine(QString::fromUtf16(underlayerKinds()[kinds_->itemIndex()].choice)));
    resetValues();
}

void UnderlayersPage::Button2Click()
{
    kinds_->setItemIndex(-1);
    volume_->setText(QStringLiteral("1"));
    resetValues();
}

// The amounts of a kind appear only after its next calculation.
void UnderlayersPage::resetValues()
{
    for (const ResultRow &row : rows_)
        setCaption(row.value, QStringLiteral("0.00"));
    setValuesVisible(rows_, false);
}

} // namespace construction
