/*
 * Implements the tolerances dialog. A combo box of outer-diameter ranges drives two edit fields in
 * a group box, which show the deviations looked up by list position in a file-local table. The
 * constructor builds every widget at fixed pixel places. After that, only the combo's change
 * handler alters what is shown. The close button and the title bar both hide the dialog without
 * destroying it.
 */
#include "stalmera_tolerances.h"

#include <platform/button.h>
#include <platform/combobox.h>
#include <platform/edit.h>
#include <platform/fonts.h>

#include <QGroupBox>
#include <QLabel>

using namespace Qt::Literals::StringLiterals;

namespace metal {

namespace {

const QString NotSelected = u"Не выбрано"_s;

// The deviations of increased and of ordinary accuracy, by the range's list position.
struct Deviations {
    QString increased;
    QString ordinary;
};

// One row per range, in combo order after "Не выбрано": list position 1 reads row 0. A range added
// to the combo without a row here leaves both fields unchanged when chosen.
const Deviations deviations[] = {
    {u"+0,5мм либо -0,5 мм"_s, u"+0,5мм либо -0,5 мм"_s},
    {u"+0,8% либо -0,8%"_s, u"+1,0% либо -1,0%"_s},
    {u"+1,0% либо -1,0%"_s, u"+1,25% либо -1,25%"_s},
};

// adjustSize after the text makes the label exactly as large as its text. The parent widget owns
// the label.
QLabel *label(const QString &name, const QString &text, QPoint at, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(name);
    label->move(at);
    label->adjustSize();
    return label;
}

} // namespace

TForm1::TForm1(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Отклонения"_s);
    setFont(platform::font(u"Tahoma"_s, 8));
    setFixedSize(293, 300);

    label(u"Label2"_s, u"Наружний диаметр, мм."_s, {72, 24}, this);
    ranges_ = new platform::ComboBox(u"ComboBox1"_s, this);
    ranges_->setItems({NotSelected, u"До 50 включ."_s, u"Св. 50 до 219"_s, u"Свыше 219"_s});
    // Starting on the first item matches the fields' initial text, so the first showing is
    // consistent.
    ranges_->setText(NotSelected);
    ranges_->setGeometry(72, 48, 145, 21);
    ranges_->onChange.bind([this] { ComboBox1Change(); });

    auto *limits = new QGroupBox(u"Предельные отклонения для труб точности"_s, this);
    limits->setObjectName(u"GroupBox1"_s);
    limits->setGeometry(24, 80, 241, 161);
    label(u"Label3"_s, u"Повышенной"_s, {24, 32}, limits);
    increased_ = new platform::Edit(u"Edit1"_s, NotSelected, limits);
    increased_->setGeometry(24, 56, 121, 21);
    label(u"Label4"_s, u"Обычной"_s, {24, 96}, limits);
    ordinary_ = new platform::Edit(u"Edit2"_s, NotSelected, limits);
    ordinary_->setGeometry(24, 120, 121, 21);

    auto *close = new platform::Button(u"Button1"_s, u"Закрыть"_s, this);
    close->setGeometry(112, 256, 75, 25);
    // Without this, the dialog's auto-default handling could make Enter press Close just because
    // it has focus.
    close->setAutoDefault(false);
    close->onClick.bind([this] { Button1Click(); });
}

// Goes by the list position alone; typed text selects no range and changes nothing. "Не выбрано"
// shows itself in both fields rather than leaving the last range's deviations beside it.
void TForm1::ComboBox1Change()
{
    const int range = ranges_->itemIndex();
    if (range == 0) {
        increased_->setText(NotSelected);
        ordinary_->setText(NotSelected);
    } else if (range >= 1 && range <= int(std::size(deviations))) {
        // For example, "Св. 50 до 219" is position 2, which reads row 1: "+0,8%…" for increased
        // and "+1,0%…" for ordinary accuracy.
        increased_->setText(deviations[range - 1].increased);
        ordinary_->setText(deviations[range - 1].ordinary);
    }
}

// reject only hides the dialog and ends exec with Rejected, so the object and its fields survive.
void TForm1::Button1Click() { reject(); }

} // namespace metal
