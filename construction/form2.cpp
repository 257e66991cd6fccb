#include "form2.h"

#include "window_font.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace construction {

TForm2::TForm2() : QWidget(nullptr, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("История расчетов"));
    setFont(windowFont());
    setFixedSize(297, 689);
    move(827, 193);
}

void TForm2::setVisible(bool visible)
{
    if (visible && !layout()) {
        auto *memo = new QPlainTextEdit(this);
        memo->setObjectName(QStringLiteral("Memo1"));
        memo->setPlainText(QStringLiteral("История произведенных расчетов программой \n\"Кладомер\""));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(memo);
    }
    QWidget::setVisible(visible);
}

} // namespace construction
