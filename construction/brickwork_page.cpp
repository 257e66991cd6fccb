/*
 * Lays out the brickwork page at fixed coordinates and wires its two buttons. BitBtn9Click
 * converts the typed texts and the thickness through brickworkAmounts and logs the results to the
 * shared history. BitBtn8Click resets the edits and hides the values. chooseWall, called from
 * outside, keeps the wall index and its thickness text in step, and the thickness edit is read
 * back as an input of each calculation.
 */
#include "brickwork_page.h"

#include "brickwork.h"
#include "history_log.h"

using namespace Qt::Literals::StringLiterals;

namespace construction {

// history_ is a reference, so the log must outlive the page.
BrickworkPage::BrickworkPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet1"_s);

    QGroupBox *inputs = addGroup(this, u"GroupBox1"_s, u"Условия расчета"_s, {8, 8, 313, 313});
    makeBold(addLabel(inputs, u"Label3"_s, u"Стена"_s, 16, 24));
    addLabel(inputs, u"Label4"_s, u"Длина стены по периметру, м."_s, 16, 48);
    addLabel(inputs, u"Label5"_s, u"Высота стены по периметру, м."_s, 16, 80);
    addLabel(inputs, u"Label6"_s, u"Толщина кладки, м."_s, 16, 112);
    makeBold(addLabel(inputs, u"Label7"_s, u"Оконные проемы:"_s, 16, 144));
    addLabel(inputs, u"Label8"_s, u"Общая длина оконных проемов, м."_s, 16, 168);
    addLabel(inputs, u"Label9"_s, u"Общая высота оконных проемов, м."_s, 16, 192);
    makeBold(addLabel(inputs, u"Label10"_s, u"Дверные проемы"_s, 16, 224));
    addLabel(inputs, u"Label11"_s, u"Общая длина дверных проемов, м."_s, 16, 248);
    addLabel(inputs, u"Label12"_s, u"Общая высота дверных проемов, м."_s, 16, 275);

    // Created in the tab order: the thickness first.
    thickness_ = addEdit(inputs, u"Edit3"_s, brickworkThicknessText(0), 215, 104, 74);
    // Read-only, so the thickness changes only through chooseWall and stays matched to wall_'s
    // norms.
    thickness_->setReadOnly(true);
    // typed_ follows the order of BrickworkInput's first six fields, which BitBtn9Click relies on
    // when it builds the input.
    typed_ = {addEdit(inputs, u"Edit1"_s, u"0"_s, 200, 40, 89),  addEdit(inputs, u"Edit2"_s, u"0"_s, 200, 72, 89),
              addEdit(inputs, u"Edit4"_s, u"0"_s, 216, 160, 73), addEdit(inputs, u"Edit5"_s, u"0"_s, 216, 192, 73),
              addEdit(inputs, u"Edit6"_s, u"0"_s, 216, 240, 73), addEdit(inputs, u"Edit7"_s, u"0"_s, 216, 272, 73)};
    for (platform::Edit *edit : typed_)
        emptyOnClick(edit);

    QGroupBox *results = addGroup(this, u"GroupBox2"_s, u"Итоги расчета"_s, {8, 328, 313, 153});
    const QList<RowText> texts = {
        {"Label22", u"Объем кирпичной кладки, м3."_s, "Label23"},
        {"Label13", u"Кирпич глиняный обыкновенный, шт."_s, "Label17"},
        {"Label14", u"Раствор, м3"_s, "Label18"},
        {"Label15", u"Пробки деревянные, м3"_s, "Label19"},
    };
    // The value labels start empty: a failed first calculation shows them, and a component's name
    // there would read as an amount.
    rows_ = addRows(results, texts, 16, 212, 24, 32, QString(), false);

    addClearButton(this, u"BitBtn8"_s, {152, 492, 81, 25})->onClick.bind([this] { BitBtn8Click(); });
    addCalculateButton(this, u"BitBtn9"_s, {244, 492, 75, 25})->onClick.bind([this] { BitBtn9Click(); });
}

void BrickworkPage::chooseWall(int wall)
{
    wall_ = wall;
    // brickworkAmounts parses this text again, so it is written with the locale's separator.
    thickness_->setText(brickworkThicknessText(wall));
}

void BrickworkPage::BitBtn9Click()
{
    // Shown before the inputs are converted: a failed calculation shows the previous values.
    setValuesVisible(rows_, true);
    setValues(rows_, brickworkAmounts({typed_[0]->text(), typed_[1]->text(), typed_[2]->text(), typed_[3]->text(),
                                       typed_[4]->text(), typed_[5]->text(), thickness_->text()},
                                      wall_));
    // Appended only after the values are set, so a calculation that throws logs nothing.
    history_.append(u"Итоги произведенного расчета:"_s);
    appendResults(history_, rows_);
}

void BrickworkPage::BitBtn8Click()
{
    for (platform::Edit *edit : typed_)
        edit->setText(u"0"_s);
    // Only the typed edits reset; the wall and its thickness stay as chosen.
    setValuesVisible(rows_, false);
}

} // namespace construction
