/*
 * Checks the calculation history. HistoryLog starts with a design line, splits appended text at
 * line breaks and announces each new line through onAppend. save writes every line plus a note as
 * CRLF lines ending with an empty line, making any missing folder. A failed save returns a Russian
 * message naming the file and its cause, and changes no line. Permission failures are real ones
 * made in temporary folders, and a root run switches to an unprivileged user for them.
 */
#include "support/printing.h"

#include <construction/history_log.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

using construction::HistoryLog;

namespace {

// The line a new log holds before anything is appended; the tests compare everything after it with
// what onAppend reported.
const QString DesignLine = "Ведеться история расчетов программы \"Кладомер 3\"";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file compares as a marker rather than as empty bytes, so a missing file cannot
    // pass for an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(HistoryLog, StartsWithTheDesignLineAndKeepsTheOrderOfAppending)
{
    HistoryLog log;
    EXPECT_EQ(log.lines(), QStringList{DesignLine});
    QStringList told;
    log.onAppend = [&](const QString &line) { told << line; };
    log.append("Выбрано:  Полы");
    log.append("");
    log.append("Итоги расчета: необходимо материалов:");
    EXPECT_EQ(log.lines(), QStringList({DesignLine, "Выбрано:  Полы", "", "Итоги расчета: необходимо материалов:"}));
    // Each appended line is announced once and in order, the empty one included.
    EXPECT_EQ(told, log.lines().mid(1));
}

// The pane shows a text with line breaks as several lines, and the files hold what it shows.
TEST(HistoryLog, ATextWithLineBreaksBecomesThatManyLines)
{
    struct Case {
        const char *name;
        QString text;
        QStringList lines;
    };
    // A break at the end still yields an empty line after it, while a line separator does not
    // split the text.
    const Case cases[] = {
        {"line feed", "a\nb", {"a", "b"}},
        {"carriage return and line feed", "a\r\nb", {"a", "b"}},
        {"lone carriage return", "a\rb", {"a", "b"}},
        {"paragraph separator", QString("a") + QChar::ParagraphSeparator + "b", {"a", "b"}},
        {"break at the end", "a\n", {"a", ""}},
        {"line separator stays inside the line",
         QString("a") + QChar::LineSeparator + "b",
         {QString("a") + QChar::LineSeparator + "b"}},
    };
    for (const Case &c : cases) {
        HistoryLog log;
        QStringList told;
        log.onAppend = [&](const QString &line) { told << line; };
        log.append(c.text);
        EXPECT_EQ(log.lines().mid(1), c.lines) << c.name;
        EXPECT_EQ(told, c.lines) << c.name;
    }
}

TEST(HistoryLines, TheLineFormsOfAChoiceAndOfTheSaveNotes)
{
    EXPECT_EQ(construction::choiceLine("Полы"), "Выбрано:  Полы");
    EXPECT_EQ(construction::saveNote("Сохранение по запросу.История расчетов сохранена.", "13.12.2026", "9:05:01"),
              "Сохранение по запросу.История расчетов сохранена. Дата 13.12.2026 время сохранения: 9:05:01");
    EXPECT_EQ(construction::saveNote("Текущая история расчетов сохранена.", "", ""),
              "Текущая история расчетов сохранена. Дата  время сохранения: ");
}

TEST(HistoryFiles, TheFileOfTheDayWritesASlashOfTheDateAsAPoint)
{
    // A slash in the date becomes a point, as in 12/13/26 giving data/12.13.26.txt; a date already
    // written with points is kept.
    EXPECT_EQ(construction::datedHistoryFileName("12/13/26"), "data/12.13.26.txt");
    EXPECT_EQ(construction::datedHistoryFileName("13.12.2026"), "data/13.12.2026.txt");
}

TEST(HistoryFiles, EveryLineEndsWithCrLfAndAnEmptyLineEndsTheFile)
{
    // Even no lines give the CRLF of the closing empty line.
    EXPECT_EQ(construction::historyFileBytes({}), QByteArray("\r\n"));
    EXPECT_EQ(construction::historyFileBytes({"Полы", "", "b"}), QString("Полы\r\n\r\nb\r\n\r\n").toUtf8());
}

struct HistorySave : testing::Test {
    // The folder is removed with its contents when the fixture ends, so each test saves into a
    // fresh folder.
    QTemporaryDir dir;
    QString path(const QString &name) const { return dir.filePath(name); }
};

TEST_F(HistorySave, WritesTheLinesAndTheNoteThenKeepsTheNote)
{
    HistoryLog log;
    log.append("Выбрано:  Полы");
    QStringList told;
    log.onAppend = [&](const QString &line) { told << line; };

    // An empty string stands for a successful save.
    EXPECT_EQ(log.save(path("data/history.txt"), "note"), ""); // the missing folder is made
    EXPECT_EQ(fileBytes(path("data/history.txt")),
              construction::historyFileBytes({DesignLine, "Выбрано:  Полы", "note"}));
    EXPECT_EQ(log.lines(), QStringList({DesignLine, "Выбрано:  Полы", "note"}));
    // The note is the only line the save announces.
    EXPECT_EQ(told, QStringList{"note"});

    // A later save rewrites the file whole.
    EXPECT_EQ(log.save(path("data/history.txt"), "second"), "");
    EXPECT_EQ(fileBytes(path("data/history.txt")),
              construction::historyFileBytes({DesignLine, "Выбрано:  Полы", "note", "second"}));
}

TEST_F(HistorySave, AFailedSaveNamesTheFileAndLeavesTheLinesAsTheyWere)
{
    // A file named data where the folder must go makes the save fail.
    QFile blocker(path("data"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    HistoryLog log;
    bool told = false;
    log.onAppend = [&](const QString &) { told = true; };

    const QString failure = log.save(path("data/history.txt"), "note");
    EXPECT_TRUE(failure.contains(QDir::toNativeSeparators(path("data/history.txt")))) << failure.toStdString();
    // On failure neither the note nor any other line is added.
    EXPECT_EQ(log.lines(), QStringList{DesignLine});
    EXPECT_FALSE(told);
}

// The message of a failed save: the file, then the cause.
QString failureMessage(const QString &file, const QString &cause)
{
    return "Не удалось сохранить историю расчетов в файл \"" + QDir::toNativeSeparators(file) + "\": " + cause;
}

// Folder permissions bind root only as another user: while this lives, a test run as root acts
// as "nobody".
class AsUnprivilegedUser {
public:
    // seteuid changes only the effective user, so the real user stays root and the destructor can
    // switch back.
    AsUnprivilegedUser() : root_(geteuid() == 0)
    {
        if (root_) {
            EXPECT_EQ(seteuid(65534), 0);
        }
    }
    ~AsUnprivilegedUser()
    {
        if (root_) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }

private:
    bool root_;
};

// There is no write bit at all, so creating an entry fails for the owner and, in a root run, for
// the unprivileged user as well.
constexpr QFile::Permissions ReadOnlyFolder =
    QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
constexpr QFile::Permissions OpenFolder = ReadOnlyFolder | QFile::WriteOwner;

// Real failures made in a fresh folder: what is in the way of the file and what the system refuses.
TEST(HistorySaveFailure, NamesTheCommonCausesInRussian)
{
    struct Case {
        const char *name;
        QString file;     // in the fresh folder
        QString blocker;  // a file made there first
        QString folder;   // a folder made there first
        QString readOnly; // a folder then made read-only, "." the fresh one
        QString cause;    // %1 stands for the fresh folder
    };
    // With data being a file, even a path two folders deep names data, the first folder that
    // cannot be made.
    const Case cases[] = {
        {"data is a file", "data/history.txt", "data", {}, {}, "на месте папки \"%1/data\" находится файл"},
        {"a file further up", "data/12/13.txt", "data", {}, {}, "на месте папки \"%1/data\" находится файл"},
        {"a folder where the file should be",
         "data/history.txt",
         {},
         "data/history.txt",
         {},
         "на его месте находится папка"},
        {"a read-only data folder", "data/history.txt", {}, "data", "data", "нет прав на запись"},
        {"no data folder in a read-only one",
         "data/history.txt",
         {},
         {},
         ".",
         "нельзя создать папку \"%1/data\": нет прав на запись"},
    };
    for (const Case &c : cases) {
        QTemporaryDir dir;
        if (!c.blocker.isEmpty()) {
            QFile blocker(dir.filePath(c.blocker));
            ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)) << c.name;
        }
        if (!c.folder.isEmpty()) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(c.folder)) << c.name;
        }
        QString failure;
        if (c.readOnly.isEmpty()) {
            failure = HistoryLog().save(dir.filePath(c.file), "note");
        } else {
            const QString readOnly = dir.filePath(c.readOnly);
            // The fresh folder is made writable for its owner before the chosen folder is made
            // read-only; the chosen folder may be the fresh folder itself.
            ASSERT_TRUE(QFile::setPermissions(dir.path(), OpenFolder)
                        && QFile::setPermissions(readOnly, ReadOnlyFolder));
            {
                const AsUnprivilegedUser user;
                // This scope ends before the permissions are restored, so they are set back by the
                // owner again.
                failure = HistoryLog().save(dir.filePath(c.file), "note");
            }
            // Giving write permission back lets the temporary folder be removed with its contents.
            QFile::setPermissions(readOnly, OpenFolder);
        }
        EXPECT_EQ(failure, failureMessage(dir.filePath(c.file), QString(c.cause).replace("%1", dir.path()))) << c.name;
    }
}

// A full disk cannot be made here; the cause is named by the system's error number.
TEST(HistorySaveFailure, TheCauseOfAFailedWriteByTheSystemsErrorNumber)
{
    struct Case {
        int error;
        QString cause;
    };
    // A full disk and an exhausted quota are both reported as no free space.
    const Case cases[] = {
        {ENOSPC, "на диске нет свободного места"},
        {EDQUOT, "на диске нет свободного места"},
        {EACCES, "нет прав на запись"},
        {EROFS, "диск доступен только для чтения"},
        {EIO, "ошибка системы (Input/output error)"}, // the rarer ones in the system's words
    };
    for (const Case &c : cases)
        EXPECT_EQ(construction::writeFailureCause(c.error, "Input/output error"), c.cause) << c.error;
}

} // namespace
