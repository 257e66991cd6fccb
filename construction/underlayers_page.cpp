#include "underlayers_page.h"

#include "history_log.h"

#include <platform/numbers.h>

#include <array>
#include <vector>

namespace construction {

namespace {

// One material of a kind: its row (1 to 12) and the amount per cubic metre of underlayer.
struct Material {
    int row;
    long double perCubicMetre;
};

struct UnderlayerKind {
    const char16_t *item;            // the item of RadioGroup4
    const char16_t *heading;         // the work's name in the heading of a calculation
    const char16_t *choice;          // the work's name in the line of a choice
    std::vector<Material> materials; // in the order shown and logged
    int precision;
    int exponentDigits;
};

const std::array<UnderlayerKind, 10> &kinds()
{
    static const std::array<UnderlayerKind, 10> table = {{
        {u"Устройство подстилающего слоя из песка",
         u"Устройство подстилающего слоя из песка",
         u"Устройство подстилающего слоя из песка",
         {{1, 1.11L}},
         4,
         3},
        {u"Устройство подстилающего слоя из шлака",
         u"Устройство подстилающего слоя из шлака",
         u"Устройство подстилающего слоя из шлака",
         {{2, 1.23L}},
         4,
         3},
        {u"Устройство подстиляющего слоя из щебня",
         u"Устройство подстиляющего слоя из щебня",
         u"Устройство подстиляющего слоя из щебня",
         {{3, 0.97L}, {4, 0.09L}, {5, 0.16L}},
         4,
         3},
        {u"Устройство глинобитного подстилающего слоя",
         u"Устройство глинобитного подстилающего слоя без добавок",
         u"Устройство глинобитного подстилающего слоя без добавок",
         {{6, 0.43L}, {1, 1.02L}},
         4,
         3},
        {u"То же с масляннистыми добавками",
         u"Устройство глинобитного подстилающего слоя с масляннистыми добавками",
         u"Устройство глинобитного подстилающего слоя с масляннистыми добавками",
         {{6, 0.43L}, {1, 0.98L}, {7, 78.5L}},
         4,
         3},
        {u"То же с добавкой щебня",
         u"Устройство глинобитного подстилающего слоя с добавкой щебня",
         u"Устройство глинобитного подстилающего слоя с добавлением щебня",
         {{6, 0.33L}, {1, 0.76L}, {3, 0.4L}},
         4,
         3},
        {u"Устройство глинобетонного подстилающего слоя",
         u"Устройство глинобетонного подстилающего слоя",
         u"Устройство глинобетонного подстилающего слоя",
         {{6, 0.2L}, {1, 0.45L}, {9, 0.9L}},
         4,
         3},
        {u"Устройство булыжного подстилающего слоя",
         u"Устройство булыжного подстилающего слоя",
         u"Устройство булыжного подстилающего слоя",
         {{12, 0.74L}, {3, 0.17L}, {1, 0.095L}},
         4,
         3},
        {u"Устройство бетонного подстилающего слоя",
         u"Устройство бетонного подстилающего слоя",
         u"Устройство бетонного подстилающего слоя",
         {{9, 1.02L}},
         5,
         4},
        {u"Устройство кислотоупорного подстилающего слоя",
         u"Устройство кислотоупорного подстилающего слоя",
         u"Устройство кислотоупорного подстилающего слоя",
         {{10, 1.02L}, {11, 26.0L}},
         5,
         4},
    }};
    return table;
}

} // namespace

UnderlayersPage::UnderlayersPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(QStringLiteral("TabSheet7"));

    // First in the tab order.
    addButton(this, QStringLiteral("Button1"), QStringLiteral("&Расчет"), {248, 496, 75, 25})->onClick.bind([this] {
        Button1Click();
    });

    kinds_ = addRadioGroup(this, QStringLiteral("RadioGroup4"), QStringLiteral("Устройство подстилающего слоя"),
                           columnTexts(kinds(), &UnderlayerKind::item), {8, 8, 313, 225});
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
    const UnderlayerKind &kind = kinds()[k];
    const long double volume = platform::parseInput(volume_->text());

    QList<ResultRow> used;
    for (const Material &material : kind.materials) {
        const ResultRow &row = rows_[material.row - 1];
        row.value->show();
        setCaption(row.value, platform::formatGeneral(platform::fp::mul(volume, material.perCubicMetre), kind.precision,
                                                      kind.exponentDigits));
        used << row;
    }
    appendCalculation(history_, QString::fromUtf16(kind.heading),
                      volumeCaption_->text() + QStringLiteral(": ") + volume_->text() + u' ' + volumeUnit_->text(),
                      used);
}

void UnderlayersPage::RadioGroup4Click()
{
    history_.append(choiceLine(QString::fromUtf16(kinds()[kinds_->itemIndex()].choice)));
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
