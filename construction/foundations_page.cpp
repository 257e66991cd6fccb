/*
 * Builds the foundations page and binds its clicks. The constructor lays out the material rows,
 * the column-foundation choice, the three dimension edits with their volume label, a clickable
 * link, and the clear and calculate buttons, each bound to a private handler. The link computes
 * the volume from the edits through foundationVolume. The calculate button shows the rows and
 * appends them to the shared history log, and clear hides them again. The history log is held by
 * reference, so it must outlive the page.
 */
#include "foundations_page.h"

#include "foundations.h"
#include "history_log.h"

#include <platform/clicklabel.h>

using namespace Qt::Literals::StringLiterals;

namespace construction {

FoundationsPage::FoundationsPage(HistoryLog &history, QWidget *parent) : QWidget(parent), history_(history)
{
    setObjectName(u"TabSheet2"_s);

    // Created in the tab order: materials, foundation classes, dimensions, buttons.
    QGroupBox *materials = addGroup(this, u"GroupBox3"_s, u"Материалы"_s, {8, 304, 313, 177});
    // The value labels start empty: the program holds no norms that would fill them.
    rows_ = addRows(materials,
                    {{"Label24", u"Бетон, м3"_s, "Label30"},
                     {"Label25", u"Щиты опалубки 25 мм."_s, "Label37"},
                     {"Label26", u"Доски 40 мм"_s, "Label38"},
                     {"Label27", u"Гвозди строительные 100 мм"_s, "Label39"},
                     {"Label28", u"Проволока стальная 4 мм"_s, "Label40"},
                     {"Label29", u"Смазка"_s, "Label41"}},
                    16, 216, 24, 24, QString(), true);

    addRadioGroup(this, u"RadioGroup1"_s, u"Устройство бетонных (ж.б) фундаментов под колонны"_s,
                  {u"Объмом до 3 м3, опалубка"_s, u"Объемом до 5 м3, опалубка"_s, u"Объемом более 5м3, опалубка"_s,
                   u"Объемом до 25 м3, опалубка"_s, u"Объемом более 25 м3, опалубка"_s},
                  {8, 149, 313, 145});

    QGroupBox *sizes = addGroup(this, u"GroupBox4"_s, u"Размеры конструкции"_s, {8, 8, 313, 133});
    addLabel(sizes, u"Label31"_s, u"Длина конструкции"_s, 16, 26);
    addLabel(sizes, u"Label32"_s, u"Ширина конструкции"_s, 16, 48);
    addLabel(sizes, u"Label33"_s, u"Высота конструкции"_s, 16, 70);
    length_ = addEdit(sizes, u"Edit8"_s, u"0"_s, 208, 16, 89);
    width_ = addEdit(sizes, u"Edit9"_s, u"0"_s, 208, 40, 89);
    height_ = addEdit(sizes, u"Edit10"_s, u"0"_s, 208, 64, 89);
    for (platform::Edit *edit : {length_, width_, height_})
        emptyOnClick(edit);
    makeBold(addLabel(sizes, u"Label34"_s, u"Расчет объема, м3 - "_s, 16, 94));
    volume_ = addLabel(sizes, u"Label35"_s, QString(), 136, 94);

    auto *link = new platform::ClickLabel(u"Label36"_s, sizes);
    link->setText(u"Нажать для расчета"_s);
    QFont font = link->font();
    font.setUnderline(true);
    link->setFont(font);
    QPalette blue = link->palette();
    blue.setColor(QPalette::WindowText, Qt::blue);
    link->setPalette(blue);
    link->setCursor(Qt::PointingHandCursor);
    link->move(188, 112); // below the volume, which may be long
    link->adjustSize();
    // The volume is set only on this click, so editing a dimension leaves the old volume shown
    // until the link is clicked again.
    link->onClick.bind([this] { Label36Click(); });

    addClearButton(this, u"BitBtn1"_s, {144, 492, 89, 25})->onClick.bind([this] { BitBtn1Click(); });
    addCalculateButton(this, u"BitBtn2"_s, {243, 492, 75, 25})->onClick.bind([this] { BitBtn2Click(); });
}

void FoundationsPage::Label36Click()
{
    // Each click reads the edits' current texts and overwrites the caption with the new volume.
    setCaption(volume_, foundationVolume(length_->text(), width_->text(), height_->text()));
}

// No material is computed: the rows are shown and logged as they stand.
void FoundationsPage::BitBtn2Click()
{
    setValuesVisible(rows_, true);
    appendResults(history_, rows_);
}

// Clear only hides the row values. The dimension edits and the volume caption keep what they hold.
void FoundationsPage::BitBtn1Click() { setValuesVisible(rows_, false); }

} // namespace construction
