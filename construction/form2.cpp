/*
 * Builds the history dialog. The constructor sets only its title, font, fixed size and place;
 * setVisible adds the memo and a margin-free layout.
 */
#include "form2.h"

#include "window_font.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace construction {

TForm2::TForm2() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(u"Form2"_s);
    setWindowTitle(u"История расчетов"_s);
    setFont(windowFont());
    setFixedSize(297, 689);
    move(827, 193);
}

void TForm2::setVisible(bool visible)
{
    // The layout also marks that the memo is made, so later showings skip the building.
    if (visible && !layout()) {
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(u"Memo1"_s);
        memo->setPlainText(u"История произведенных расчетов программой \n\"Кладомер\""_s);
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(memo);
    }
    QWidget::setVisible(visible);
}

} // namespace construction
