/*
 * Holds the history pane widget and the helpers that save a history. The pane is a read-only text
 * edit: append adds a line and scrolls to it, and lines reads each text block back as one line.
 * writeHistoryFile makes the folder, then writes historyFileBytes into a QSaveFile that is
 * committed only after every byte is written. It returns an empty text on success or a message.
 */
#include "history.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QScrollBar>
#include <QStringEncoder>
#include <QTextBlock>

namespace construction {

HistoryPane::HistoryPane(QWidget *parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("Memo2"));
    setReadOnly(true);
    setFrameShape(QFrame::NoFrame);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setPlainText(QStringLiteral("Ведеться история расчетов программы \"Кладомер 3\""));
}

void HistoryPane::append(const QString &line)
{
    appendPlainText(line);
    // Scrolling after each append keeps the newest line in view even when the user had scrolled
    // up.
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QStringList HistoryPane::lines() const
{
    QStringList lines;
    // Each block is one paragraph, so a line appended with embedded breaks comes back as several
    // lines.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
}

QString datedHistoryFileName(const QString &dateText)
{
    // Only '/' is replaced; a date written with '.' or '-' passes through unchanged.
    return QStringLiteral("data/") + QString(dateText).replace(u'/', u'.') + QStringLiteral(".txt");
}

QByteArray historyFileBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + QStringLiteral("\r\n");
    text += QStringLiteral("\r\n");
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

QString writeHistoryFile(const QString &path, const QStringList &lines)
{
    const QFileInfo info(path);
    auto failure = [&](const QString &cause) {
        return QStringLiteral("Не удалось сохранить историю расчетов в файл \"%1\": %2")
            .arg(QDir::toNativeSeparators(info.absoluteFilePath()), cause);
    };
    if (!QDir().mkpath(info.path()))
        return failure(QStringLiteral("нельзя создать папку \"%1\"").arg(info.path()));
    // Unbuffered, so that a short write (a full disk) is seen here rather than lost in a flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    const QByteArray bytes = historyFileBytes(lines);
    // write may take fewer bytes than offered, so the loop resumes at the new offset. A step of
    // zero or less counts as a failure.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString cause = file.errorString();
            // cancelWriting marks the save as failed, so the temporary file is discarded and the
            // target keeps its old content.
            file.cancelWriting();
            return failure(cause);
        }
        written += step;
    }
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

} // namespace construction
