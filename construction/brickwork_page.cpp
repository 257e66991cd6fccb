#include "brickwork_page.h"

#include "brickwork.h"
#include "history_log.h"

namespace construction {

BrickworkPage::BrickworkPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet1"));

    QGroupBox *inputs =
        addGroup(this, QStringLiteral("GroupBox1"), QStringLiteral("Условия расчета"), {8, 8, 313, 313});
    makeBold(addLabel(inputs, QStringLiteral("Label3"), QStringLiteral("Стена"), 16, 24));
    addLabel(inputs, QStringLiteral("Label4"), QStringLiteral("Длина стены по периметру, м."), 16, 48);
    addLabel(inputs, QStringLiteral("Label5"), QStringLiteral("Высота стены по периметру, м."), 16, 80);
    addLabel(inputs, QStringLiteral("Label6"), QStringLiteral("Толщина кладки, м."), 16, 112);
    makeBold(addLabel(inputs, QStringLiteral("Label7"), QStringLiteral("Оконные проемы:"), 16, 144));
    addLabel(inputs, QStringLiteral("Label8"), QStringLiteral("Общая длина оконных проемов, м."), 16, 168);
    addLabel(inputs, QStringLiteral("Label9"), QStringLiteral("Общая высота оконных проемов, м."), 16, 192);
    makeBold(addLabel(inputs, QStringLiteral("Label10"), QStringLiteral("Дверные проемы"), 16, 224));
    addLabel(inputs, QStringLiteral("Label11"), QStringLiteral("Общая длина дверных проемов, м."), 16, 248);
    addLabel(inputs, QStringLiteral("Label12"), QStringLiteral("Общая высота дверных проемов, м."), 16, 275);

    // Created in the tab order: the thickness first.
    thickness_ = addEdit(inputs, QStringLiteral("Edit3"), brickworkThicknessText(0), 215, 104, 74);
    thickness_->setReadOnly(true);
    typed_ = {addEdit(inputs, QStringLiteral("Edit1"), QStringLiteral("0"), 200, 40, 89),
              addEdit(inputs, QStringLiteral("Edit2"), QStringLiteral("0"), 200, 72, 89),
              addEdit(inputs, QStringLiteral("Edit4"), QStringLiteral("0"), 216, 160, 73),
              addEdit(inputs, QStringLiteral("Edit5"), QStringLiteral("0"), 216, 192, 73),
              addEdit(inputs, QStringLiteral("Edit6"), QStringLiteral("0"), 216, 240, 73),
              addEdit(inputs, QStringLiteral("Edit7"), QStringLiteral("0"), 216, 272, 73)};
    for (platform::Edit *edit : typed_)
        emptyOnClick(edit);

    QGroupBox *results =
        addGroup(this, QStringLiteral("GroupBox2"), QStringLiteral("Итоги расчета"), {8, 328, 313, 153});
    const QList<RowText> texts = {
        {"Label22", QStringLiteral("Объем кирпичной кладки, м3."), "Label23"},
        {"Label13", QStringLiteral("Кирпич глиняный обыкновенный, шт."), "Label17"},
        {"Label14", QStringLiteral("Раствор, м3"), "Label18"},
        {"Label15", QStringLiteral("Пробки деревянные, м3"), "Label19"},
    };
    // The value labels start empty: a failed first calculation shows them, and a component's name
    // there would read as an amount.
    rows_ = addRows(results, texts, 16, 212, 24, 32, QString(), false);

    addClearButton(this, QStringLiteral("BitBtn8"), {152, 492, 81, 25})->onClick.bind([this] { BitBtn8Click(); });
    addCalculateButton(this, QStringLiteral("BitBtn9"), {244, 492, 75, 25})->onClick.bind([this] { BitBtn9Click(); });
}

void BrickworkPage::chooseWall(int wall)
{
    wall_ = wall;
    thickness_->setText(brickworkThicknessText(wall));
}

void BrickworkPage::BitBtn9Click()
{
    // Shown before the inputs are converted: a failed calculation shows the previous values.
    setValuesVisible(rows_, true);
    setValues(rows_, brickworkAmounts({typed_[0]->text(), typed_[1]->text(), typed_[2]->text(), typed_[3]->text(),
                                       typed_[4]->text(), typed_[5]->text(), thickness_->text()},
                                      wall_));
    history_.append(QStringLiteral("Итоги произведенного расчета:"));
    appendResults(history_, rows_);
}

void BrickworkPage::BitBtn8Click()
{
    for (platform::Edit *edit : typed_)
        edit->setText(QStringLiteral("0"));
    setValuesVisible(rows_, false);
}

} // namespace construction
