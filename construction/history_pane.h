#pragma once

#include <QPlainTextEdit>

namespace construction {

class HistoryLog;

// The history pane: shows the history's lines, read-only, and scrolls to each line appended.
class HistoryPane : public QPlainTextEdit {
    Q_OBJECT
public:
    HistoryPane(HistoryLog &history, QWidget *parent);
};

} // namespace construction
