/*
 * Tests how the main window saves its calculation history to text files in a "data" folder under
 * the fixture's dir(). A requested save writes a file named after today's short date, and closing
 * writes history.txt. Each file holds the history lines and then one empty line, as UTF-8 with CR
 * LF endings. HistorySaves builds the expected notes and paths from the window's own date and time
 * texts. FailedSaves puts a plain file where the folder must go, so every save fails, and the
 * tests check the kind, caption and text of each message box the fixture records. The last test
 * checks the separate history dialog on its own.
 */
#include "window_fixture.h"

#include <construction/form2.h>

#include <platform/timetext.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <csignal>
#include <sys/resource.h>

namespace {

// The first history line the window holds at start, so every saved file is expected to begin with
// it.
const QString DesignLine = "Ведеться история расчетов программы \"Кладомер 3\"";

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    // An unreadable file gives a marker instead of empty bytes, so a comparison fails with
    // readable output rather than matching an empty expectation.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// Every line followed by CR LF, then one more CR LF; UTF-8 is the test locale's encoding.
QByteArray expectedBytes(const QStringList &lines)
{
    // For example, {"a", "b"} gives "a\r\nb\r\n\r\n".
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + "\r\n";
    return bytes + "\r\n";
}

struct HistorySaves : WindowFixture {
    QString today() const { return platform::shortDateText(QDate::currentDate()); }
    QString requestNote() const
    {
        return "Сохранение по запросу.История расчетов сохранена. Дата " + window->currentDateText()
               + " время сохранения: " + window->currentTimeText();
    }
    QString closeNote() const
    {
        return "Текущая история расчетов сохранена. Дата " + window->currentDateText()
               + " время сохранения: " + window->currentTimeText();
    }
    // That is dir() + "/data/" + today's short date + ".txt": one file per day, which each save
    // that day rewrites.
    QString datedFile() const { return dir() + "/data/" + today() + ".txt"; }
};

// Also the first second after start: the date and time are there before the first clock tick,
// and the missing data folder is created.
TEST_F(HistorySaves, FirstRequestedSaveWritesTheDesignLineTheNoteAndAnEmptyLine)
{
    // The folder must not exist yet, so the save is seen to create it.
    ASSERT_FALSE(QDir(dir() + "/data").exists());
    EXPECT_EQ(window->currentDateText(), today());
    EXPECT_FALSE(window->currentTimeText().isEmpty());
    EXPECT_EQ(caption("ClockPanel"), "");
    const QString note = requestNote();

    click("ToolButton4");
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
    // The file holds the design line and the note but not the creation line, because that line is
    // logged only after the write.
    EXPECT_EQ(fileBytes(datedFile()), expectedBytes({DesignLine, note}));
    EXPECT_EQ(history(), QStringList({DesignLine, note, "Файл создан и сохранен в папке data/" + today() + ".txt"}));
}

TEST_F(HistorySaves, ASecondSaveOfTheDayRewritesTheFileWithEverythingBefore)
{
    clickNode(0);
    click("ToolButton4");
    const QStringList afterFirst = history();
    click("ToolButton4");
    // afterFirst already holds the first note and its creation line, so the rewrite contains those
    // lines plus the new note.
    EXPECT_EQ(fileBytes(datedFile()), expectedBytes(afterFirst + QStringList{requestNote()}));
    // The second save adds two lines: its note and one more after it.
    EXPECT_EQ(history().size(), afterFirst.size() + 2);
}

TEST_F(HistorySaves, ClosingSavesTheWholeHistoryEndingWithTheCloseNote)
{
    clickNode(3);
    const QStringList before = history();
    EXPECT_TRUE(window->close());
    // The close note is the last line written to the file.
    EXPECT_EQ(fileBytes(dir() + "/data/history.txt"), expectedBytes(before + QStringList{closeNote()}));
}

TEST_F(HistorySaves, TheExitButtonAndMenuItemCloseTheWindow)
{
    click("ToolButton16");
    QTRY_VERIFY(!window->isVisible());
    EXPECT_TRUE(QFile::exists(dir() + "/data/history.txt"));
    window->show();
    find<QAction>("N6")->trigger();
    QTRY_VERIFY(!window->isVisible());
}

TEST_F(HistorySaves, WhereNoFolderCanBeMadeTheSaveFailsVisiblyAndClaimsNothing)
{
    // A plain file named "data" stops the folder from being made.
    QFile blocker(dir() + "/data");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QStringList before = history();

    click("ToolButton4");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    const testsupport::ShownBox box = testsupport::boxes().shown[0];
    EXPECT_EQ(box.kind, testsupport::ShownBox::Error);
    EXPECT_EQ(box.caption, "Kladomer");
    // The message names the dated file with native separators.
    EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(datedFile()))) << box.text.toStdString();
    EXPECT_TRUE(box.text.endsWith('.'));
    // A failed save logs neither its note nor a creation line.
    EXPECT_EQ(history(), before);

    // Closing fails the same way and keeps the window open, saying so.
    EXPECT_FALSE(window->close());
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(testsupport::boxes().shown.size(), 2);
    EXPECT_TRUE(testsupport::boxes().shown[1].text.contains("data/history.txt"));
    EXPECT_TRUE(testsupport::boxes().shown[1].text.contains("Окно не закрыто"));
    EXPECT_EQ(history(), before);

    // Once the folder can be made, the next close saves everything and closes.
    ASSERT_TRUE(QFile::remove(dir() + "/data"));
    EXPECT_TRUE(window->close());
    EXPECT_EQ(fileBytes(dir() + "/data/history.txt"), expectedBytes(before + QStringList{closeNote()}));
}

// The folder "data" as a file: no save can make its folder.
struct FailedSaves : HistorySaves {
    // Opening the file for writing creates an empty file named "data". The QFile closes when the
    // constructor returns, and the file stays in place.
    FailedSaves()
    {
        QFile blocker(dir() + "/data");
        EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    QString failure(const QString &file) const
    {
        // The message quotes the full native path of the file that failed, for example
        // dir()/data/history.txt when closing.
        return "Не удалось сохранить историю расчетов в файл \"" + QDir::toNativeSeparators(dir() + "/" + file)
               + "\": на месте папки \"data\" находится файл.";
    }
    QString closeQuestion() const
    {
        return failure("data/history.txt")
               + "\nОкно не закрыто: история расчетов не потеряна.\n\n"
                 "Закрыть программу без сохранения истории расчетов?";
    }
};

TEST_F(FailedSaves, TheRequestedSaveNamesTheCauseInRussian)
{
    click("ToolButton4");
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].text, failure("data/" + today() + ".txt"));
}

// Every way of closing asks; No, the default answer, keeps the window open and the history as it was.
TEST_F(FailedSaves, ClosingAsksWhetherToLeaveWithoutTheHistoryAndNoStays)
{
    clickNode(3);
    const QStringList before = history();

    EXPECT_FALSE(window->close());
    click("ToolButton16");
    // QTRY_COMPARE waits because the box from the button or the menu item may appear only once
    // events are processed.
    QTRY_COMPARE(testsupport::boxes().shown.size(), 2);
    find<QAction>("N6")->trigger();
    QTRY_COMPARE(testsupport::boxes().shown.size(), 3);

    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(history(), before);
    // All three boxes ask the same question, and each got the default No, so none of them closed
    // the window.
    for (const testsupport::ShownBox &box : testsupport::boxes().shown) {
        EXPECT_EQ(box.kind, testsupport::ShownBox::Question);
        EXPECT_EQ(box.caption, "Kladomer");
        EXPECT_EQ(box.text, closeQuestion());
    }
}

TEST_F(FailedSaves, TheAnswerYesClosesTheWindow)
{
    // From here on, the recorded boxes answer Yes to questions.
    testsupport::boxes().answerQuestionYes = true;
    click("ToolButton16");
    QTRY_VERIFY(!window->isVisible());
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].kind, testsupport::ShownBox::Question);
    // The window's close box likewise.
    window->show();
    EXPECT_TRUE(window->close());
}

TEST_F(HistorySaves, AFileThatCannotBeReplacedFailsTheSave)
{
    // A folder named history.txt takes the file's place, so the save on close cannot replace it.
    ASSERT_TRUE(QDir(dir()).mkpath("data/history.txt"));
    EXPECT_FALSE(window->close());
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_TRUE(testsupport::boxes().shown[0].text.contains("Окно не закрыто"));
    // Only the design line remains, because the failed close logged nothing.
    EXPECT_EQ(history().size(), 1);
}

// A write that fails halfway (the disk full) leaves the file of the earlier save as it was.
TEST_F(HistorySaves, AFailedWriteLeavesThePreviousFileWhole)
{
    click("ToolButton4");
    const QByteArray saved = fileBytes(datedFile());
    const QStringList before = history();
    // 200 clicks cycling through all 19 nodes make the history far longer than it was at the first
    // save.
    for (int i = 0; i < 200; ++i)
        clickNode(i % 19);
    const QStringList longer = history();

    rlimit limit{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &limit), 0);
    const rlimit previous = limit;
    // The file size limit lets the process write only 16 bytes more than the saved file, which is
    // too little for the longer history.
    limit.rlim_cur = rlim_t(saved.size() + 16);
    // With SIGXFSZ ignored, writing past the limit makes the write return an error instead of
    // ending the process.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    click("ToolButton4");
    // The limit and the handler are restored right after the save, so nothing later in the test
    // runs under them.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(fileBytes(datedFile()), saved);
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    // A file too large is none of the common causes: the system's own text names it.
    EXPECT_TRUE(testsupport::boxes().shown[0].text.contains(QRegularExpression(": ошибка системы \\(.+\\)\\.$")))
        << testsupport::boxes().shown[0].text.toStdString();
    // The failed save adds no note, so the history stays as it was before the click.
    EXPECT_EQ(history(), longer);
    EXPECT_GT(longer.size(), before.size());
    EXPECT_EQ(QDir(dir() + "/data").entryList(QDir::Files).size(), 1); // no temporary file left
}

TEST(HistoryWindow, IsADialogWithItsTwoLines)
{
    // TForm2 is built on its own, without the main window.
    construction::TForm2 form;
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.windowTitle(), "История расчетов");
    EXPECT_EQ(form.size(), QSize(297, 689));
    // Memo1 is null before the form is shown and exists afterwards. Showing the form does not
    // change its 297 x 689 size.
    EXPECT_EQ(form.findChild<QPlainTextEdit *>("Memo1"), nullptr); // made when first shown
    form.show();
    EXPECT_EQ(form.size(), QSize(297, 689));
    ASSERT_NE(form.findChild<QPlainTextEdit *>("Memo1"), nullptr);
    EXPECT_EQ(form.findChild<QPlainTextEdit *>("Memo1")->toPlainText(),
              "История произведенных расчетов программой \n\"Кладомер\"");
    EXPECT_EQ(form.findChild<QPlainTextEdit *>("Memo1")->geometry(), form.rect());
}

} // namespace
