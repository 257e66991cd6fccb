/*
 * Builds the tiles page: a type choice drawn from TileTypes, ten clickable pictures that pick a
 * type, length and width edits starting at 1, a two-line result label, and clear and calculate
 * buttons. Choosing a type logs its name. Calculating needs a type, shows tilesResult's sentence
 * and logs the same text. Clearing resets both edits to 1 and unselects the type.
 */
#include "tiles_page.h"

#include "history_log.h"
#include "tiles.h"

#include <platform/clicklabel.h>
#include <platform/pictures.h>

#include <array>

using namespace Qt::Literals::StringLiterals;

namespace construction {

namespace {

// The pictures of GroupBox11, in two rows of five; a click on one chooses its type.
struct TilePicture {
    // The objectName of the picture label.
    const char *name;
    // The file under ":/construction/".
    const char *file;
    // The tooltip text.
    const char16_t *hint;
    // An index into TileTypes, not the picture's position: the first picture chooses type 5.
    int type;
};

constexpr std::array<TilePicture, 10> Pictures = {{
    {"Image9", "tile_cells.png", u"Соты", 5},
    {"Image10", "tile_violet.png", u"фиалка", 6},
    {"Image11", "tile_cross.png", u"крест", 7},
    {"Image12", "tile_sun.png", u"солнечный", 8},
    {"Image13", "tile_paver.png", u"брусчатка", 4},
    {"Image14", "tile_square.png", u"квадрат", 0},
    {"Image15", "tile_hexagon.png", u"шестигранник", 1},
    {"Image16", "tile_wildstone.png", u"облицовочная плитка- дикий камень", 2},
    {"Image17", "tile_slate.png", u"облицовочная плитка - сланец", 3},
    {"Image18", "tile_triangle.png", u"треугольник", 9},
}};

} // namespace

TilesPage::TilesPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet9"_s);

    types_ = addRadioGroup(this, u"RadioGroup5"_s, u"Тип плитки"_s, columnTexts(TileTypes, &TileType::item),
                           {8, 5, 313, 209});
    types_->onClick.bind([this] { RadioGroup5Click(); });

    QGroupBox *looks = addGroup(this, u"GroupBox11"_s, u"Внешний вид плитки"_s, {8, 216, 313, 129});
    // The x of each of the five columns. Column is i % 5; pictures 0–4 sit at y 16 and 5–9 at y
    // 72.
    constexpr int lefts[] = {19, 75, 131, 186, 240};
    for (int i = 0; i < int(Pictures.size()); ++i) {
        const TilePicture &picture = Pictures[i];
        auto *image = new platform::ClickLabel(QString::fromLatin1(picture.name), looks);
        const QPixmap pixmap = platform::picture(u":/construction/"_s + QString::fromLatin1(picture.file));
        image->setPixmap(pixmap);
        image->setAlignment(Qt::AlignCenter);
        // Each label is exactly the size of its pixmap.
        image->setGeometry(lefts[i % 5], i < 5 ? 16 : 72, pixmap.width(), pixmap.height());
        image->setToolTip(QString::fromUtf16(picture.hint));
        image->setCursor(Qt::PointingHandCursor);
        // The type is captured by value, so each picture keeps its own index.
        image->onClick.bind([this, type = picture.type] { types_->setItemIndex(type); });
    }

    QGroupBox *area = addGroup(this, u"GroupBox13"_s, u"Расчет площади покрытия"_s, {8, 352, 313, 73});
    addLabel(area, u"Label77"_s, u"Длина, м."_s, 88, 19);
    length_ = addEdit(area, u"Edit19"_s, u"1"_s, 80, 35, 65);
    addLabel(area, u"Label107"_s, u"X"_s, 152, 43);
    addLabel(area, u"Label105"_s, u"Ширина, м."_s, 171, 19);
    width_ = addEdit(area, u"Edit16"_s, u"1"_s, 168, 35, 65);
    emptyOnClick(length_);
    emptyOnClick(width_);

    QGroupBox *count = addGroup(this, u"GroupBox14"_s, u"Расчет количества плитки"_s, {8, 432, 313, 57});
    result_ = addLabel(count, u"Label110"_s, u"Расчет не проведен"_s, 8, 24);
    // A result with long numbers goes on to a second line rather than past the group's edge.
    result_->setWordWrap(true);
    result_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // A text with one newline measures two lines, which gives the height of two lines in the
    // label's font.
    const int twoLines = result_->fontMetrics().size(0, u"\n"_s).height();
    // The label starts at x 8, so the group's width minus 16 leaves the same 8-pixel margin on the
    // right.
    result_->setFixedSize(count->width() - 16, twoLines);

    addButton(this, u"Button4"_s, u"&Очистить"_s, {166, 496, 75, 25})->onClick.bind([this] { Button4Click(); });
    addButton(this, u"Button3"_s, u"&Расчет"_s, {248, 496, 75, 25})->onClick.bind([this] { Button3Click(); });
}

void TilesPage::Button3Click()
{
    const int k = types_->itemIndex();
    // With no type chosen, nothing is computed or logged.
    if (k < 0)
        return;
    const QString text = tilesResult(length_->text(), width_->text(), k);
    setCaption(result_, text);
    history_.append(text);
}

void TilesPage::RadioGroup5Click()
{
    history_.append(u"Выбранный тип плитки: "_s + QString::fromUtf16(TileTypes[types_->itemIndex()].choice));
}

void TilesPage::Button4Click()
{
    width_->setText(u"1"_s);
    length_->setText(u"1"_s);
    // The result label keeps its last sentence; only the inputs and the choice are reset.
    types_->setItemIndex(-1);
}

} // namespace construction
