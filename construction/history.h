#pragma once

#include <QPlainTextEdit>
#include <QStringList>

namespace construction {

// The history pane: read-only lines, starting from the design line, to which every choice and
// calculation is appended. It is never cleared.
class HistoryPane : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit HistoryPane(QWidget *parent = nullptr);

    // Appends one line (it holds no line break) and scrolls to show it.
    void append(const QString &line);
    QStringList lines() const;
};

// The file the history is saved to when the window closes.
inline const QString HistoryFileName = QStringLiteral("data/history.txt");
// The file of the day: "data/<short date>.txt", a '/' of the date written as '.'.
QString datedHistoryFileName(const QString &dateText);

// A history file's text: every line followed by CR LF, then one more CR LF, in the locale's encoding.
QByteArray historyFileBytes(const QStringList &lines);
// Writes the file whole, through a temporary file renamed into place, creating its folder when
// missing; a failed save leaves the previous file as it was. Returns the empty text on success,
// otherwise a message naming the file and the cause.
QString writeHistoryFile(const QString &path, const QStringList &lines);

} // namespace construction
