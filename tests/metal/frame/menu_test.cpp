/*
 * Tests the later edition's menu items, banner and shortcut writing on a window built by
 * FormFixture. The stay-on-top items are triggered in turn, and a snapshot of the visible page,
 * tab, category, status text and size is compared before and after. The Shortcuts fixture adds a
 * temporary home, so the desktop and applications folders resolve inside it. It reads back the
 * written launcher files and compares them with the exact expected entry.
 */
#include "form_fixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QMovie>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace frametest {
namespace {

using Menu = FormFixture;

TEST_F(Menu, StayOnTopSwapsTheTwoItemsAndKeepsTheWindowAsItWas)
{
    // Tab 2, category 13, row 1 shows page 30, which must still be visible after the window's
    // flags change.
    clickLink(2, 13, 1);
    waitForFrame();
    // A status text is set by hand so the snapshot can show it survives the flag changes.
    infoPanel()->setText("Текущий расчет: Пруток квадратный");
    auto state = [&] {
        return QStringList{activePage(),
                           find<QTabWidget>("PageControl1")->currentWidget()->objectName(),
                           find<platform::ButtonBar>("abcButtonBar2")->activePage()->objectName(),
                           infoPanel()->text(),
                           QString::number(form.size().width()),
                           QString::number(form.size().height())};
    };
    const QStringList before = state();

    // Changing window flags in Qt hides and re-creates the window. The checks show the window is
    // shown again with its state unchanged.
    action("N5")->trigger();
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_FALSE(action("N5")->isEnabled());
    EXPECT_TRUE(action("N7")->isEnabled());
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(page(30)->isVisible());

    action("N7")->trigger();
    EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(action("N5")->isEnabled());
    EXPECT_FALSE(action("N7")->isEnabled());
    EXPECT_EQ(state(), before);
}

TEST_F(Menu, ExitClosesTheWindowAndStopsTheBanner)
{
    action("N16")->trigger();
    EXPECT_FALSE(form.isVisible());
    // Closing the window also stops the banner's animation, and no box asks for confirmation.
    EXPECT_NE(find<QLabel>("RxGIFAnimator2")->movie()->state(), QMovie::Running);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(FormFixture, AClickOnTheBannerOpensTheClientsPage)
{
    // The recorder keeps the URL instead of opening it.
    QTest::mouseClick(find("RxGIFAnimator2"), Qt::LeftButton, {}, QPoint(100, 20));
    EXPECT_EQ(testsupport::desktop().opened, QList<QUrl>({QUrl("https://norbast.example.org/")}));
}

struct Shortcuts : FormFixture {
    // Gives a fixed marker for a file that cannot be opened, so a missing file fails the
    // comparison with a readable value.
    static QString read(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : u"<missing>"_s;
    }
    // The exact expected launcher file. Exec holds the quoted path of the running executable.
    static QString launcher(const QString &name)
    {
        return "[Desktop Entry]\nType=Application\nName=" + name
               + "\nComment=Программные работы Ольвера Морвелина\nExec=\"" + QCoreApplication::applicationFilePath()
               + "\"\nTerminal=false\n";
    }

    TemporaryHome home;
};

TEST_F(Shortcuts, TheDesktopShortcutIsWrittenAndRewrittenInTheDesktopFolder)
{
    const QString desktop = home.filePath("Desktop");
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), desktop);
    action("N1")->trigger();
    const QString file = desktop + "/Ферромер3.desktop";
    EXPECT_EQ(read(file), launcher("Ферромер3"));
    // The launcher is made executable by its owner.
    EXPECT_TRUE(QFile::permissions(file) & QFile::ExeOwner);

    // The file is overwritten with other content. Triggering again must restore the full entry and
    // must not add a second file.
    QFile changed(file);
    ASSERT_TRUE(changed.open(QIODevice::WriteOnly));
    changed.write("old");
    changed.close();
    action("N1")->trigger();
    EXPECT_EQ(read(file), launcher("Ферромер3"));
    EXPECT_EQ(QDir(desktop).entryList(QDir::Files), QStringList({"Ферромер3.desktop"}));
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(Shortcuts, TheMenuShortcutLiesDirectlyInTheApplicationsFolder)
{
    const QString applications = home.filePath(".local/share/applications");
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation), applications);
    action("N4")->trigger();
    EXPECT_EQ(read(applications + "/Ферромер 3.0.desktop"), launcher("Ферромер 3.0"));
    // The file lies directly in the folder, with no subfolder made.
    EXPECT_EQ(QDir(applications).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList({"Ферромер 3.0.desktop"}));
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(Shortcuts, AFolderThatCannotBeWrittenShowsTheErrorBoxNamingTheFile)
{
    // The error box's caption is the application name set here.
    QCoreApplication::setApplicationName(edition.applicationName);
    // A file where the folder should be: nothing can be written below it, even by root.
    QFile blocker(home.filePath("Desktop"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    action("N1")->trigger();
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    const testsupport::ShownBox &box = testsupport::boxes().shown.first();
    EXPECT_EQ(box.kind, testsupport::ShownBox::Error);
    EXPECT_EQ(box.caption, "Stalmera3");
    EXPECT_TRUE(box.text.contains("Ферромер3.desktop")) << box.text.toStdString();
    // The text names the file it could not write and ends with a full stop, and the window stays
    // open after the error.
    EXPECT_TRUE(box.text.endsWith('.'));
    EXPECT_TRUE(form.isVisible());
}

} // namespace
} // namespace frametest
