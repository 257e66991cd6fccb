/*
 * Keeps the lines of one run's history and writes them to disk. append splits a text at each
 * plain-text line break and hands each piece to onAppend, so a view shows the same lines the log
 * holds. save writes the lines plus a note, and keeps the note only when the write succeeded.
 * writeHistoryFile maps each failure's errno to a Russian cause through writeFailureCause.
 */
#include "history_log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>

using namespace Qt::Literals::StringLiterals;

namespace construction {

namespace {

// The nearest existing part of a folder's path when that part is a file, which no folder can be made in.
QString fileInPlaceOfFolder(const QString &folder)
{
    // Walks up one parent at a time, and the first part that exists decides the result. A part
    // that is its own parent is the top, reached when nothing exists.
    for (QFileInfo part(folder);; part = QFileInfo(part.path())) {
        if (part.exists())
            return part.isDir() ? QString() : part.filePath();
        if (part.path() == part.filePath())
            return {};
    }
}

} // namespace

HistoryLog::HistoryLog() : lines_{u"Ведеться история расчетов программы \"Кладомер 3\""_s} {}

void HistoryLog::append(const QString &text)
{
    // The breaks that start a new line of a plain text document.
    static const QRegularExpression lineBreak(u"\r\n|[\n\r\u2029]"_s);
    // split keeps empty pieces, so "a\n" gives "a" and an empty line, and an empty text gives one
    // empty line.
    for (const QString &line : text.split(lineBreak)) {
        lines_ << line;
        if (onAppend)
            onAppend(line);
    }
}

QString HistoryLog::save(const QString &path, const QString &note)
{
    // Adding the note makes a new list, so lines_ is left as it was whichever way the write ends.
    const QString failure = writeHistoryFile(path, lines_ + QStringList{note});
    if (failure.isEmpty())
        append(note);
    return failure;
}

QString choiceLine(const QString &name) { return u"Выбрано:  "_s + name; }

QString saveNote(const QString &opening, const QString &dateText, const QString &timeText)
{
    return opening + u" Дата "_s + dateText + u" время сохранения: "_s + timeText;
}

QString datedHistoryFileName(const QString &dateText)
{
    return u"data/"_s + QString(dateText).replace(u'/', u'.') + u".txt"_s;
}

QByteArray historyFileBytes(const QStringList &lines)
{
    QString text;
    for (const QString &line : lines)
        text += line + u"\r\n"_s;
    text += u"\r\n"_s;
    QStringEncoder encoder(QStringConverter::System);
    return encoder.encode(text);
}

QString writeHistoryFile(const QString &path, const QStringList &lines)
{
    const QFileInfo info(path);
    auto failure = [&](const QString &cause) {
        return u"Не удалось сохранить историю расчетов в файл \"%1\": %2"_s.arg(
            QDir::toNativeSeparators(info.absoluteFilePath()), cause);
    };
    // The system's error number is read right after the call that failed, before anything else can change it.
    if (!QDir().mkpath(info.path())) {
        const int error = errno;
        // A file in a folder's place explains the failure better than errno does, so it is looked
        // for first.
        if (const QString file = fileInPlaceOfFolder(info.path()); !file.isEmpty())
            return failure(u"на месте папки \"%1\" находится файл"_s.arg(file));
        return failure(u"нельзя создать папку \"%1\": %2"_s.arg(
            info.path(), writeFailureCause(error, QString::fromLocal8Bit(std::strerror(error)))));
    }
    // The parent folder exists by now, but a folder standing at the file's own path would block
    // the save, so it is refused here.
    if (info.isDir())
        return failure(u"на его месте находится папка"_s);
    // Unbuffered, so that a short write (a full disk) is seen here rather than lost in a flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        const int error = errno;
        return failure(writeFailureCause(error, file.errorString()));
    }
    const QByteArray bytes = historyFileBytes(lines);
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const int error = errno;
            // The cause is read before cancelWriting, so it reports the failed write itself.
            const QString cause = writeFailureCause(error, file.errorString());
            file.cancelWriting();
            return failure(cause);
        }
        written += step;
    }
    if (!file.commit()) {
        const int error = errno;
        return failure(writeFailureCause(error, file.errorString()));
    }
    return {};
}

QString writeFailureCause(int error, const QString &systemText)
{
    // ENOSPC and EDQUOT share one message, as do EACCES and EPERM. Any other number, 0 included,
    // falls to the system's own text.
    switch (error) {
        case ENOSPC:
        case EDQUOT: return u"на диске нет свободного места"_s;
        case EACCES:
        case EPERM: return u"нет прав на запись"_s;
        case EROFS: return u"диск доступен только для чтения"_s;
        default: return u"ошибка системы (%1)"_s.arg(systemText);
    }
}

} // namespace construction
