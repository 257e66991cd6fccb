#include "history_log.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStringEncoder>

namespace construction {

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
    if (!QDir().mkpath(info.path()))
        return failure(QStringLiteral("нельзя создать папку \"%1\"").arg(info.path()));
    // Unbuffered, so that a short write (a full disk) is seen here rather than lost in a flush.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return failure(file.errorString());
    const QByteArray bytes = historyFileBytes(lines);
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0) {
            const QString cause = file.errorString();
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
