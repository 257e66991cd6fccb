#pragma once

#include <QStringList>

#include <functional>

namespace construction {

using namespace Qt::Literals::StringLiterals;

// The calculation history of one run: its lines in order, from the design line on. Lines are only
// appended, never changed or removed; the pane shows them and the saves write them.
class HistoryLog {
public:
    HistoryLog();

    // Appends a text as one line; a text holding line breaks becomes that many lines.
    void append(const QString &text);
    const QStringList &lines() const { return lines_; }

    // Writes the lines and then the note to the file; the note joins the lines only once the file
    // holds it. Returns the empty text on success, otherwise the message of writeHistoryFile.
    QString save(const QString &path, const QString &note);

    // Told of every line appended, so that a view can show it.
    std::function<void(const QString &line)> onAppend;

private:
    QStringList lines_;
};

// The line of a choice, of a node in the tree or of a work on a page.
QString choiceLine(const QString &name);
// The note a save ends the history with: its opening sentence, then the date and time of the save.
QString saveNote(const QString &opening, const QString &dateText, const QString &timeText);

// The file the history is saved to when the window closes.
inline const QString HistoryFileName = u"data/history.txt"_s;
// The file of the day: "data/<short date>.txt", a '/' of the date written as '.'.
QString datedHistoryFileName(const QString &dateText);

// A history file's text: every line followed by CR LF, then one more CR LF, in the locale's encoding.
QByteArray historyFileBytes(const QStringList &lines);
// Writes the file whole, through a temporary file renamed into place, creating its folder when
// missing; a failed save leaves the previous file as it was. Returns the empty text on success,
// otherwise a message naming the file and the cause in Russian.
QString writeHistoryFile(const QString &path, const QStringList &lines);
// The cause of a failed write in the user's words, by the system's error number (errno): no space,
// no permission, a read-only disk; for the rarer ones the system's own text, which Qt gives in English.
QString writeFailureCause(int error, const QString &systemText);

} // namespace construction
