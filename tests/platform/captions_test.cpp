#include <platform/captions.h>
#include <platform/edit.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QLabel *caption(const QString &text, QPoint at, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// A caption stands on a field's text line where its middle is as high as the field's: centred on
// the field, as the field centres its text. Others stay where they are.
TEST(LineUpCaptions, ACaptionOnAFieldsRowIsCentredOnTheFieldOthersStay)
{
    QWidget page;
    auto *input = new Edit("Edit1", "1", &page);
    input->setGeometry(152, 168, 65, 22);
    QLabel *unit = caption("метр (ов)", {224, 176}, &page);       // right of the field, lower
    QLabel *above = caption("Длина:", {152, 144}, &page);         // above the field: not on its row
    QLabel *far = caption("Длина конструкции", {16, 176}, &page); // far left, on the row
    auto *list = new QComboBox(&page);
    list->setGeometry(24, 208, 97, 22);
    QLabel *listUnit = caption("мм.", {128, 216}, &page);
    auto *box = new QGroupBox("Итоги расчета:", &page);
    box->setGeometry(24, 240, 313, 105);
    auto *result = new Edit("Edit2", {}, box);
    result->setGeometry(16, 56, 121, 22);
    QLabel *resultUnit = caption("килограмм (ов)", {152, 64}, box);

    lineUpCaptions(&page);

    for (const auto &[label, field] :
         {std::pair<QLabel *, QWidget *>{unit, input}, {far, input}, {listUnit, list}, {resultUnit, result}}) {
        EXPECT_LE(std::abs(label->geometry().center().y() - field->geometry().center().y()), 1)
            << label->text().toStdString();
    }
    EXPECT_EQ(unit->x(), 224);
    EXPECT_EQ(above->pos(), QPoint(152, 144));
}

} // namespace
