/*
 * Builds the painting page: two side edits that empty on click, a hidden area label, six material
 * rows in two groups, a coat choice set to its first item, and clear and calculate buttons.
 * Calculating writes the area and, with a coat chosen, the six amounts and the condition lines. It
 * then shows the rows and logs them. Clearing hides the values and the area and leaves the inputs
 * untouched.
 */
#include "painting_page.h"

#include "history_log.h"
#include "painting.h"

using namespace Qt::Literals::StringLiterals;

namespace construction {

PaintingPage::PaintingPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet5"_s);

    QGroupBox *surface = addGroup(this, u"GroupBox7"_s, u"Размеры окрашиваемой поверхности"_s, {8, 8, 313, 105});
    addLabel(surface, u"Label60"_s, u"Длина (или ширина) поверхности, м"_s, 16, 26);
    addLabel(surface, u"Label61"_s, u"Ширина (или высота) поверхности, м"_s, 16, 48);
    addLabel(surface, u"Label103"_s, u"Площадь окрашиваемой поверхности, м2  -"_s, 16, 72);
    area_ = addLabel(surface, u"Label104"_s, u"0"_s, 245, 73);
    // The area stays hidden until the first calculation shows it.
    area_->hide();
    sideA_ = addEdit(surface, u"Edit13"_s, u"0"_s, 224, 18, 73);
    sideB_ = addEdit(surface, u"Edit14"_s, u"0"_s, 224, 42, 73);
    emptyOnClick(sideA_);
    emptyOnClick(sideB_);

    // Every value label starts with this text and hidden, because the rows are made with visible
    // false; a calculation overwrites the text.
    const QString valueCaption = u"Label69"_s;
    QGroupBox *priming = addGroup(this, u"GroupBox9"_s, u"Материалы для проолифки"_s, {8, 216, 313, 89});
    // The rows must be added in paintingAmounts' order: priming oil, ground paints, composition,
    // red lead, oil, rags. setValues pairs rows and texts by index.
    rows_ << addRow(priming, {"Label62", u"Олифа, кг"_s, "Label69"}, {16, 24}, {224, 24}, valueCaption, false)
          << addRow(priming, {"Label63", u"Краски тертые, кг"_s, "Label70"}, {16, 48}, {224, 48}, valueCaption, false);
    QGroupBox *painting = addGroup(this, u"GroupBox10"_s, u"Материалы для окраски"_s, {8, 320, 313, 161});
    addLabel(painting, u"Label65"_s, u"в том числе:"_s, 24, 48);
    rows_ << addRow(painting, {"Label64", u"Состав окрасочный, кг"_s, "Label71"}, {24, 32}, {224, 48}, valueCaption,
                    false)
          << addRow(painting, {"Label66", u"Сурик железный тертый, кг."_s, "Label72"}, {24, 72}, {224, 72},
                    valueCaption, false)
          << addRow(painting, {"Label67", u"Олифа,кг "_s, "Label73"}, {24, 96}, {224, 96}, valueCaption, false)
          << addRow(painting, {"Label68", u"Ветошь,кг"_s, "Label74"}, {24, 120}, {224, 120}, valueCaption, false);

    addClearButton(this, u"BitBtn5"_s, {144, 492, 89, 25})->onClick.bind([this] { BitBtn5Click(); });
    addCalculateButton(this, u"BitBtn6"_s, {243, 492, 75, 25})->onClick.bind([this] { BitBtn4Click(); });

    coats_ = addRadioGroup(this, u"RadioGroup3"_s, u"Перечень работ"_s,
                           columnTexts(PaintingCoats, &PaintingNorms::condition), {8, 120, 313, 81});
    coats_->setItemIndex(0);
}

void PaintingPage::BitBtn4Click()
{
    const double area = paintingArea(sideA_->text(), sideB_->text());
    setCaption(area_, paintingText(area));

    const int coat = coats_->itemIndex();
    // With no coat chosen, the amounts and conditions are skipped, and the rows keep the texts
    // they already had.
    if (coat >= 0) {
        setValues(rows_, paintingAmounts(area, coat));
        history_.append(u"Условия расчета:"_s);
        history_.append(QString::fromUtf16(PaintingCoats[coat].condition));
    }
    setValuesVisible(rows_, true);
    area_->show();

    history_.append(u"Необходимые материалы:"_s);
    // Each row is logged as "caption: value", one line per row, after the heading line.
    appendResults(history_, rows_);
}

// Only hides results; the side edits and the chosen coat keep their values.
void PaintingPage::BitBtn5Click()
{
    setValuesVisible(rows_, false);
    area_->hide();
}

} // namespace construction
