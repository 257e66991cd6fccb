/*
 * Builds the gates page: the list of kinds from GateKinds, the area edit with its caption and
 * unit, seven result rows, and the clear and calculate buttons. Choosing a kind appends a choice
 * line to the shared history. Calculate fills the rows through gateAmounts and logs the kind's
 * name with the area line. Clear hides the rows, resets the area to 1 and unselects the kind.
 */
#include "gates_page.h"

#include "gates.h"
#include "history_log.h"

using namespace Qt::Literals::StringLiterals;

namespace construction {

GatesPage::GatesPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet10"_s);

    // The items come from the item column of GateKinds in table order, so an item's index is also
    // its row in GateKinds, and both handlers index the table with it.
    kinds_ = addRadioGroup(this, u"RadioGroup6"_s, u"Перчень работ"_s, columnTexts(GateKinds, &GateKind::item),
                           {8, 8, 313, 217});
    kinds_->onClick.bind([this] { RadioGroup6Click(); });

    areaCaption_ = addLabel(this, u"Label106"_s, u"Площадь конструкций"_s, 48, 248);
    area_ = addEdit(this, u"Edit17"_s, u"1"_s, 168, 245, 49);
    areaUnit_ = addLabel(this, u"Label117"_s, u"100 м2 ворот"_s, 224, 248);

    QGroupBox *materials = addGroup(this, u"GroupBox12"_s, u"Расход материалов"_s, {8, 280, 313, 193});
    rows_ = addRows(materials,
                    {{"Label118", u"Бревна 180 мм., м3"_s, "Label125"},
                     {"Label119", u"Бруски 50-60 мм., м3"_s, "Label126"},
                     {"Label120", u"Доски 19-22 мм, м3"_s, "Label127"},
                     {"Label121", u"Доск 25-32 мм., м3"_s, "Label128"},
                     {"Label122", u"Болты и поковки, кг."_s, "Label129"},
                     {"Label123", u"Смола, кг."_s, "Label130"},
                     {"Label124", u"Гвозди, кг."_s, "Label131"}},
                    56, 232, 24, 24, u"0,00"_s, false);

    addButton(this, u"Button6"_s, u"&Очистить"_s, {160, 488, 75, 25})->onClick.bind([this] { Button6Click(); });
    addButton(this, u"Button5"_s, u"&Расчет"_s, {240, 488, 75, 25})->onClick.bind([this] { Button5Click(); });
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

    // For an area of 1,5 the second part reads "Площадь конструкций: 1,5 - ед.изм.( 100 м2 ворот
    // )".
    appendCalculation(history_, QString::fromUtf16(GateKinds[k].name),
                      areaCaption_->text() + u": "_s + area_->text() + u" - ед.изм.( "_s + areaUnit_->text() + u" )"_s,
                      rows_);
}

void GatesPage::RadioGroup6Click()
{
    // The long name is logged rather than the item, since several items read only "То же" and
    // would not tell the works apart.
    history_.append(choiceLine(QString::fromUtf16(GateKinds[kinds_->itemIndex()].name)));
}

void GatesPage::Button6Click()
{
    setValuesVisible(rows_, false);
    area_->setText(u"1"_s);
    // Index -1 leaves no kind selected, so calculate does nothing until a kind is chosen again.
    kinds_->setItemIndex(-1);
}

} // namespace construction
