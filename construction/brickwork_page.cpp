#include "brickwork_page.h"

#include "history_log.h"

#include <platform/numbers.h>

#include <QLocale>

namespace construction {

namespace {

// Norms per cubic metre of brickwork.
struct BrickworkNorms {
    const char *thickness; // metres, written with the locale's decimal separator
    long double bricks;
    long double mortar;
    long double plugs;
};

constexpr BrickworkNorms Norms[BrickworkPage::WallCount] = {
    {"0.24", 400.0L, 0.222L, 0.001L},
    {"0.36", 395.0L, 0.235L, 0.001L},
    {"0.48", 394.0L, 0.236L, 0.001L},
    {"0.6", 392.0L, 0.246L, 0.001L},
};

QString thicknessText(int wall)
{
    return QString::fromLatin1(Norms[wall].thickness).replace(u'.', QLocale().decimalPoint());
}

} // namespace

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
    thickness_ = addEdit(inputs, QStringLiteral("Edit3"), thicknessText(0), 215, 104, 74);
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
    thickness_->setText(thicknessText(wall));
}

void BrickworkPage::BitBtn9Click()
{
    using namespace platform;
    setValuesVisible(rows_, true);

    const double wall = typedProduct(typed_[0], typed_[1]);
    const double windows = typedProduct(typed_[2], typed_[3]);
    const double doors = typedProduct(typed_[4], typed_[5]);
    const double net = fp::toDouble(fp::sub(fp::sub(wall, windows), doors));
    const double volume = fp::toDouble(fp::mul(parseInput(thickness_->text()), net));

    const BrickworkNorms &norms = Norms[wall_];
    setCaption(rows_[0].value, formatGeneral(volume, 4, 3));
    setCaption(rows_[1].value, formatGeneral(fp::mul(volume, norms.bricks), 10, 1));
    setCaption(rows_[2].value, formatGeneral(fp::mul(volume, norms.mortar), 4, 3));
    setCaption(rows_[3].value, formatGeneral(fp::mul(volume, norms.plugs), 4, 3));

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
