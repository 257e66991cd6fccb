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
    verticalScrollBar()->setValue(verticalScrollBar()->maximum());
}

QStringList HistoryPane::lines() const
{
    QStringList lines;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        lines << block.text();
    return lines;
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
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return failure(file.errorString());
    file.write(historyFileBytes(lines));
    if (!file.commit())
        return failure(file.errorString());
    return {};
}

} // namespace construction
