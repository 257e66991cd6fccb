/*
 * Fills the pane with every line the history log already holds, then sets the log's onAppend so
 * each later line is added at the end and the view scrolled to it.
 */
#include "history_pane.h"

#include "history_log.h"

#include <QScrollBar>

using namespace Qt::Literals::StringLiterals;

namespace construction {

HistoryPane::HistoryPane(HistoryLog &history, QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(u"Memo2"_s);
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlainText(history.lines().join(u'\n'));
    history.onAppend = [this](const QString &line) {
        appendPlainText(line);
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    };
}

} // namespace construction
