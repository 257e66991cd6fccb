#include "history_log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

#include <cerrno>
#include <cstring>

namespace construction {

namespace {

// The nearest existing part of a folder's path when that part is a file, which no folder can be made in.
QString fileInPlaceOfFolder(const QString &folder)
{
    for (QFileInfo part(folder);; part = QFileInfo(part.path())) {
        if (part.exists())
            return part.isDir() ? QString() : part.filePath();
        if (part.path() == part.filePath())
            return {};
    }
}

} // namespace

HistoryLog::HistoryLog() : lines_{QStringLiteral("Ведеться история расчетов программы \"Кладомер 3\"")} {}

void HistoryLog::append(const QString &text)
{
    // The breaks that start a new line of a plain text document.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|[\n\r\u2029]"));
    for (const QString &line : text.split(lineBreak)) {
        lines_ << line;
        if (onAppend)
            onAppend(line);
    }
}

QString HistoryLog::save(const QString &path, const QString &note)
{
    const QString failure = writeHistoryFile(path, lines_ + QStringList{note});
    if (failure.isEmpty())
        append(note);
    return failure;
}

QString choiceLine(const QString &name) { return QStringLiteral("Выбрано:  ") + name; }

QString saveNote(const QString &opening, const QString &dateText, const QString &timeText)
{
    return opening + QStringLiteral(" Дата ") + dateText + QStringLiteral(" время сохранения: ") + timeText;
}

QString datedHistoryFileName(const QString &dateText)
{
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
    // The system's error number is read right after the call that failed, before anything else can change it.
    if (!QDir().mkpath(info.path())) {
        const int error = errno;
        if (const QString file = fileInPlaceOfFolder(info.path()); !file.isEmpty())
            return failure(QStringLiteral("на месте папки \"%1\" находится файл").arg(file));
        return failure(QStringLiteral("нельзя создать папку \"%1\": %2")
                           .arg(info.path(), writeFailureCause(error, QString::fromLocal8Bit(std::strerror(error)))));
    }
    if (info.isDir())
        return failure(QStringLiteral("на его месте находится папка"));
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
    switch (error) {
        case ENOSPC:
        case EDQUOT: return QStringLiteral("на диске нет свободного места");
        case EACCES:
        case EPERM: return QStringLiteral("нет прав на запись");
        case EROFS: return QStringLiteral("диск доступен только для чтения");
        default: return QStringLiteral("ошибка системы (%1)").arg(systemText);
    }
}

} // namespace construction
