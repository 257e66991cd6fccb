/*
 * Builds the underlayers page: a kind choice from underlayerKinds(), a volume edit starting at 1,
 * twelve hidden material rows, and calculate and clear buttons. Calculating shows and fills only
 * the rows of the chosen kind's materials, then logs the heading, the volume line and those rows.
 * Choosing a kind logs it and hides all values. Clearing also unselects the kind and resets the
 * volume to 1.
 */
#include "underlayers_page.h"

#include "history_log.h"
#include "underlayers.h"

#include <platform/numbers.h>

using namespace Qt::Literals::StringLiterals;

namespace construction {

UnderlayersPage::UnderlayersPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet7"_s);

    // First in the tab order.
    addButton(this, u"Button1"_s, u"&Расчет"_s, {248, 496, 75, 25})->onClick.bind([this] { Button1Click(); });

    kinds_ = addRadioGroup(this, u"RadioGroup4"_s, u"Устройство подстилающего слоя"_s,
                           columnTexts(underlayerKinds(), &UnderlayerKind::item), {8, 8, 313, 225});
    kinds_->onClick.bind([this] { RadioGroup4Click(); });

    volumeCaption_ = addLabel(this, u"Label20"_s, u"Объем подстилающего слоя"_s, 24, 248);
    volume_ = addEdit(this, u"Edit15"_s, u"1"_s, 176, 243, 57);
    volumeUnit_ = addLabel(this, u"Label78"_s, u"куб. метр(ов)"_s, 240, 248);

    QGroupBox *materials = addGroup(this, u"GroupBox8"_s, u"Материалы"_s, {8, 272, 313, 217});
    // With top 16 and step 16, the twelve rows run from y 16 to 192; captions sit at x 24 and
    // values at x 232.
    rows_ = addRows(materials,
                    {{"Label79", u"Песок, куб. метр"_s, "Label90"},
                     {"Label80", u"Шлак или гравий, куб. метр"_s, "Label91"},
                     {"Label81", u"Щебень, куб. метр"_s, "Label92"},
                     {"Label82", u"Клинец, куб. метр"_s, "Label93"},
                     {"Label83", u"Каменная мелочь. куб. метр"_s, "Label94"},
                     {"Label84", u"Глина, куб. метр"_s, "Label95"},
                     {"Label85", u"Битум БН-60/90, кг."_s, "Label96"},
                     {"Label86", u"Глина Песок, куб. метр"_s, "Label97"},
                     {"Label87", u"Бетон, куб. метр"_s, "Label98"},
                     {"Label88", u"Бетон кислоупорный, куб. метр"_s, "Label99"},
                     {"Label89", u"Водный раствор серной кислоты, кг."_s, "Label100"},
                     {"Label101", u"Камень булыжный, м3"_s, "Label102"}},
                    24, 232, 16, 16, u"0,00"_s, false);

    addButton(this, u"Button2"_s, u"&Очистить"_s, {168, 496, 75, 25})->onClick.bind([this] { Button2Click(); });
}

void UnderlayersPage::Button1Click()
{
    const int k = kinds_->itemIndex();
    // With no kind chosen, nothing is shown or logged.
    if (k < 0)
        return;
    const UnderlayerKind &kind = underlayerKinds()[k];
    const long double volume = platform::parseInput(volume_->text());

    QList<ResultRow> used;
    for (const UnderlayerMaterial &material : kind.materials) {
        // material.row counts from 1, so row 1 is rows_[0]; rows the kind does not use stay hidden
        // since the last reset.
        const ResultRow &row = rows_[material.row - 1];
        row.value->show();
        setCaption(row.value, underlayerAmount(volume, kind, material));
        // Only the shown rows are collected, so the history lists just this kind's materials in
        // its order.
        used << row;
    }
    appendCalculation(history_, QString::fromUtf16(kind.heading),
                      volumeCaption_->text() + u": "_s + volume_->text() + u' ' + volumeUnit_->text(), used);
}

void UnderlayersPage::RadioGroup4Click()
{
    history_.append(choiceLine(QString::fromUtf16(underlayerKinds()[kinds_->itemIndex()].choice)));
    // Hides the previous kind's values so they are not read against the new choice.
    resetValues();
}

void UnderlayersPage::Button2Click()
{
    kinds_->setItemIndex(-1);
    volume_->setText(u"1"_s);
    resetValues();
}

// The amounts of a kind appear only after its next calculation.
void UnderlayersPage::resetValues()
{
    for (const ResultRow &row : rows_)
        setCaption(row.value, u"0.00"_s);
    setValuesVisible(rows_, false);
}

} // namespace construction
