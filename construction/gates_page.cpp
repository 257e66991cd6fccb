#include "gates_page.h"

#include "history_log.h"

#include <platform/numbers.h>

#include <array>

namespace construction {

namespace {

constexpr int MaterialCount = 7;

struct GateKind {
    const char16_t *item; // the item of RadioGroup6
    const char16_t *name; // the work's name in the lines of a choice and of a calculation
    // Per 100 m2 of gates: logs, bars, boards 19-22, boards 25-32, bolts and forgings, resin, nails.
    std::array<long double, MaterialCount> norms;
};

constexpr std::array<GateKind, 8> Kinds = {{
    {u"Устройство глухих ворот с устновкой столбов",
     u"Устройство глухих ворот с устновкой столбов",
     {2.0L, 2.5L, 2.1L, 0.0L, 35.0L, 26.6L, 3.6L}},
    {u"Устройство решетчитых ворот высотой 1,2 метра",
     u"Устройство решетчитых ворот высотой 1,2 метра",
     {3.5L, 3.56L, 0.0L, 1.97L, 72.0L, 26.6L, 4.8L}},
    {u"То же, высотой 1,6 метра",
     u"Устройство решетчитых ворот высотой 1,6 метра",
     {3.8L, 4.4L, 0.0L, 0.67L, 54.0L, 26.6L, 4.0L}},
    {u"То же, высотой 2,0 метра",
     u"Устройство решетчитых ворот высотой 2,0 метра",
     {3.75L, 3.8L, 0.0L, 0.63L, 44.0L, 26.6L, 3.1L}},
    {u"Устройство глухих ворот при установ. столбах",
     u"Устройство глухих ворот при установ. столбах",
     {0.0L, 2.5L, 2.1L, 0.0L, 35.0L, 0.0L, 3.6L}},
    {u"Устройство решетчитых ворот высотой 1,2 метра",
     u"Устройство решетчитых ворот высотой 1,2 метра",
     {0.0L, 3.6L, 0.0L, 1.97L, 72.0L, 0.0L, 4.8L}},
    {u"То же, высотой 1,6 метра",
     u"Устройство глухих ворот при установ. столбах высотой 1,6 метра",
     {0.0L, 4.4L, 0.0L, 0.67L, 54.0L, 0.0L, 4.0L}},
    {u"То же, высотой 2,0 метра",
     u"Устройство глухих ворот при установ. столбах высотой 2,0 метра",
     {0.0L, 3.8L, 0.0L, 0.63L, 44.0L, 0.0L, 3.1L}},
}};

} // namespace

GatesPage::GatesPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet10"));

    kinds_ = addRadioGroup(this, QStringLiteral("RadioGroup6"), QStringLiteral("Перчень работ"),
                           columnTexts(Kinds, &GateKind::item), {8, 8, 313, 217});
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
    const GateKind &kind = Kinds[k];
    const long double area = platform::parseInput(area_->text());
    long double amounts[MaterialCount];
    for (int i = 0; i < MaterialCount; ++i)
        amounts[i] = platform::fp::mul(area, kind.norms[i]);
    setValuesVisible(rows_, true);
    for (int i = 0; i < MaterialCount; ++i)
        setCaption(rows_[i].value, platform::formatGeneral(amounts[i], 5, 4));

    appendCalculation(history_, QString::fromUtf16(kind.name),
                      areaCaption_->text() + QStringLiteral(": ") + area_->text() + QStringLiteral(" - ед.изм.( ")
                          + areaUnit_->text() + QStringLiteral(" )"),
                      rows_);
}

void GatesPage::RadioGroup6Click() { history_.append(choiceLine(QString::fromUtf16(Kinds[kinds_->itemIndex()].name))); }

void GatesPage::Button6Click()
{
    setValuesVisible(rows_, false);
    area_->setText(QStringLiteral("1"));
    kinds_->setItemIndex(-1);
}

} // namespace construction
