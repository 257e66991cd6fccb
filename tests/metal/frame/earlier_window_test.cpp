/*
 * Tests the earlier edition's main window through EarlierFormFixture, which builds the window with
 * its about box, shows it and waits for it to be exposed. The tests drive the window as a user
 * would: menu actions, link clicks in the button bar, and mouse moves that make pages and controls
 * write to the status text. Message boxes, opened URLs and written shortcuts are taken from the
 * testsupport recorders, so nothing reaches the real desktop. The shortcut tests add a temporary
 * home, and the tolerances dialog of seamless pipes is also tested on its own, without the window.
 */
#include "form_fixture.h"
#include "support/typing.h"

#include <metal/editions/stalmera_tolerances.h>
#include <platform/combobox.h>
#include <platform/rotatedlabel.h>
#include <platform/scrolltext.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

// Stalmera, the earlier edition: one navigation bar on the window, an exit button, a status line of
// one text, no clock, no banner, its own start page, menu, shortcuts and about box.

namespace frametest {
namespace {

using EarlierWindow = EarlierFormFixture;

TEST_F(EarlierWindow, HasItsCaptionSizeAndPartsButNoTabsClockOrBanner)
{
    EXPECT_EQ(form.windowTitle(), "Стальмера");
    // The height adds the menu bar's height, so 459 is the height of the area below the menu.
    EXPECT_EQ(form.size(), QSize(533, 459 + form.menuBar()->height()));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    // These parts belong to the later edition's window. findChild returning null shows that this
    // edition does not make them at all, rather than merely hiding them.
    for (const char *absent : {"PageControl1", "ClockPanel", "InfoPanel", "Timer1", "RxGIFAnimator2", "abcURLLabel1"})
        EXPECT_EQ(form.findChild<QObject *>(absent), nullptr) << absent;

    EXPECT_EQ(find("abcButtonBar1")->geometry(), QRect(8, 8, 160, 425));
    EXPECT_EQ(find("abcButtonBar1")->parentWidget(), form.centralWidget());
    // The page frame sits to the right of the 160-pixel bar and above the exit button.
    EXPECT_EQ(frame()->geometry(), QRect(176, 8, 353, 377));
    EXPECT_EQ(frame()->font().family(), form.font().family());
    auto *exit = find<QPushButton>("BUButton1");
    EXPECT_EQ(exit->text(), "Выход");
    EXPECT_EQ(exit->geometry(), QRect(448, 400, 75, 25));
    EXPECT_EQ(exit->toolTip(), "Выход из программы");
    auto *status = find("StatusBar1");
    EXPECT_EQ(status->height(), 19);
    EXPECT_EQ(status->width(), 533);
    // The status text starts empty.
    EXPECT_EQ(infoPanel()->text(), "");
}

TEST_F(EarlierWindow, TheStartPageShowsTheVersionAndFourPicturesInACollage)
{
    // The start page is abcPage10.
    EXPECT_EQ(activePage(), "abcPage10");
    EXPECT_EQ(find<QLabel>("Label50")->text(), "Версия 1.1");
    EXPECT_EQ(find("Label50")->pos(), QPoint(288, 8));
    const struct {
        const char *name;
        QRect place;
    } pictures[] = {{"Image5", {56, 16, 162, 84}},
                    {"Image2", {168, 64, 130, 99}},
                    {"Image1", {16, 128, 174, 121}},
                    {"Image4", {136, 184, 195, 128}}};
    // Holds the picture checked in the previous round, so each picture can be compared with the
    // one before it.
    QWidget *below = nullptr;
    for (const auto &picture : pictures) {
        SCOPED_TRACE(picture.name);
        auto *image = find<QLabel>(picture.name);
        EXPECT_EQ(image->geometry(), picture.place);
        // A pixmap size equal to the placed size shows the pictures are drawn unscaled.
        EXPECT_EQ(image->pixmap().size(), picture.place.size());
        // Each lies above the ones before it.
        if (below) {
            // Among Qt siblings, a later child is stacked above an earlier one, so a larger index
            // in the children list means the picture lies above.
            EXPECT_GT(page(10)->children().indexOf(image), page(10)->children().indexOf(below));
        }
        below = image;
    }
    // Nothing on the start page reacts to the mouse.
    moveMouse(page(10), QPoint(300, 300));
    // Image4, the last and topmost picture, is clicked.
    QTest::mouseClick(find("Image4"), Qt::LeftButton);
    EXPECT_EQ(infoPanel()->text(), "");
    EXPECT_TRUE(testsupport::desktop().opened.isEmpty());
}

TEST_F(EarlierWindow, TheMenuHasNoStartPageItemAndBeginsWithStayOnTopEnabled)
{
    // Lists a menu's items as objectName=text, with "-" for a separator, so the order, the names
    // and the separators are all checked in one comparison.
    auto items = [&](const char *menu) {
        QStringList names;
        for (QAction *item : action(menu)->menu()->actions())
            names << item->objectName() + "=" + (item->isSeparator() ? "-" : item->text());
        return names;
    };
    EXPECT_EQ(items("N15"), QStringList({"N1=Ярлык на рабочий стол", "N4=Ярлык в стартовое меню",
                                         "N5=Установить приоритет", "N7=Снять приоритет", "N3=-", "N16=Выход"}));
    EXPECT_EQ(items("N2"), QStringList({"N6=О программе"}));
    // At start only the item that sets the window on top is enabled. The menu test shows the two
    // items swap.
    EXPECT_TRUE(action("N5")->isEnabled());
    EXPECT_FALSE(action("N7")->isEnabled());
}

TEST_F(EarlierWindow, TheBarHoldsSixteenCategoriesWithTheLastOpen)
{
    auto *bar = find<platform::ButtonBar>("abcButtonBar1");
    QStringList captions;
    // Each category's caption is read in bar order. The last caption keeps its trailing space.
    for (const platform::ButtonBarPage *category : bar->pages())
        captions << category->caption();
    EXPECT_EQ(captions,
              QStringList({"Балка", "Лист", "Пруток", "Рельсы", "Труба", "Уголок", "Швеллер", "Арматура", "Полоса",
                           "Шары", "Шестигранник", "Квадрат", "Круг", "Гвозди", "Жесть", "Лента стальная "}));
    EXPECT_EQ(bar->activePage()->objectName(), "abcButtonPage16");
    // linkList creates a closed category's list on request, so category 16 and the closed ones can
    // be read without clicking.
    platform::LinkList *last = linkList(16);
    EXPECT_EQ(last->item(0)->text(), "Лента стальная горячекатанная ");
    EXPECT_EQ(last->item(1)->text(), "О программе");
    EXPECT_EQ(last->look().top, QColor(Qt::blue));
    EXPECT_EQ(last->look().bottom, QColor(Qt::black));
    EXPECT_EQ(last->look().text, QColor(Qt::white));
    EXPECT_EQ(linkList(1)->font().family(), platform::fontFamily("Tahoma"));
    EXPECT_EQ(linkList(2)->look().hot, QColor(255, 104, 0));
    EXPECT_FALSE(linkList(3)->look().selected.isValid());
    // Only categories 1 and 12 to 15 keep their chosen item selected.
    for (int category = 1; category <= 16; ++category)
        EXPECT_EQ(linkList(category)->keepSelected(), category == 1 || (category >= 12 && category <= 15)) << category;
}

// One link to follow: its category and row in the bar, the page it should show, and the status
// text that page writes.
struct Link {
    int category;
    int row;
    int page;
    const char *statusText;
};

// A few links of the bar: each shows its page, empties the status text, and the page writes its
// text at the next mouse move.
TEST_F(EarlierWindow, LinksShowTheirPagesAndThePagesWriteTheirTexts)
{
    const Link links[] = {
        {1, 4, 3, "Текущий расчет: СТО АСЧМ 20-93 - нормальные"},
        {3, 0, 30, "Текущий расчет: Пруток квадратный"},
        {5, 1, 35, "Текущий расчет: Труба стальная бесшовная"},
        {15, 0, 27, "Текущий расчет: Жесть"},
        {16, 0, 39, "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"},
    };
    for (const Link &link : links) {
        SCOPED_TRACE(link.page);
        // A text is planted first so the check below proves the click itself empties the line.
        infoPanel()->setText("before");
        clickLink(0, link.category, link.row);
        EXPECT_EQ(infoPanel()->text(), "");
        // The frame animates a page change, so the active page is read only after the animation
        // has stopped.
        waitForFrame();
        EXPECT_EQ(activePage(), u"abcPage%1"_s.arg(link.page));
        // bareSpot gives a point outside the page's controls, so the move reaches the page itself
        // rather than a child with its own hint.
        moveMouse(page(link.page), bareSpot(page(link.page)));
        EXPECT_EQ(infoPanel()->text(), link.statusText);
    }
    // "О программе" leads back to the start page, over which the line stays empty.
    clickLink(0, 16, 1);
    waitForFrame();
    EXPECT_EQ(activePage(), "abcPage10");
    // A spot near the corner of the start page leaves the line empty.
    moveMouse(page(10), QPoint(5, 5));
    EXPECT_EQ(infoPanel()->text(), "");
}

// The seamless page's button opens the window's one tolerances dialog, which shows again what it
// showed when it was closed.
TEST_F(EarlierWindow, TheSeamlessPageOpensOneTolerancesDialogThatKeepsWhatItShows)
{
    // The page is built on demand, so Button77 does not exist until ensureBuilt.
    page(35)->ensureBuilt();
    auto *button = find<QPushButton>("Button77");
    // QPointer becomes null if the dialog is deleted, so the later ASSERT_TRUE shows the dialog
    // outlives its closing.
    QPointer<QDialog> first;
    // The button's click runs the dialog's modal loop and blocks, so the dialog is reached from a
    // timer that fires inside that loop.
    QTimer::singleShot(0, [&] {
        first = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        ASSERT_TRUE(first);
        EXPECT_EQ(first->objectName(), "Form1");
        // Range 3 is picked before closing, so the second showing can show whether the dialog kept
        // it.
        first->findChild<platform::ComboBox *>("ComboBox1")->pick(3);
        QTest::mouseClick(first->findChild<QPushButton *>("Button1"), Qt::LeftButton);
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(first);
    EXPECT_FALSE(first->isVisible());
    QString shown;
    QTimer::singleShot(0, [&] {
        auto *again = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The second click shows the same dialog object, still showing range 3's ordinary
        // deviation.
        EXPECT_EQ(again, first.data());
        shown = again->findChild<QLineEdit *>("Edit2")->text();
        again->reject();
    });
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(shown, "+1,25% либо -1,25%");
    // No message box was shown along the way.
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(EarlierWindow, TheExitButtonsHintReachesTheStatusLine)
{
    // Below the page frame, where nothing has a hint; then over the button and back.
    moveMouse(form.centralWidget(), QPoint(300, 420));
    moveMouse(find("BUButton1"), QPoint(10, 10));
    EXPECT_EQ(infoPanel()->text(), "Выход из программы");
    // Moving off the button clears its hint from the line.
    moveMouse(form.centralWidget(), QPoint(300, 420));
    EXPECT_EQ(infoPanel()->text(), "");
}

TEST_F(EarlierWindow, TheExitButtonAndTheMenuItemCloseTheWindowAtOnce)
{
    // The window closes with no confirmation box, as the recorder being empty afterwards shows.
    QTest::mouseClick(find("BUButton1"), Qt::LeftButton);
    EXPECT_FALSE(form.isVisible());
    form.show();
    action("N16")->trigger();
    EXPECT_FALSE(form.isVisible());
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(EarlierWindow, PagesShowTheWarningWithTheEditionsTitle)
{
    // The warning is called through the PageHost interface, as a page would call it.
    metal::PageHost &host = form;
    host.showNoDataWarning();
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    // The caption is the edition's title.
    EXPECT_EQ(testsupport::boxes().shown[0].caption, "Стальмера");
    EXPECT_EQ(testsupport::boxes().shown[0].text, "Нет данных для расчета.");
}

TEST_F(EarlierWindow, TheAboutBoxHasItsTitleAcrossItsPanelAndNoLink)
{
    EXPECT_EQ(about.size(), QSize(322, 343));
    auto *panel = about.findChild<QFrame *>("Panel1");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->geometry(), QRect(8, 8, 305, 289));
    auto *title = about.findChild<platform::RotatedLabel *>("abcRotLabel1");
    EXPECT_EQ(title->text(), "Стальмера");
    // An angle of 0 makes the title run horizontally across the top of the panel.
    EXPECT_EQ(title->angle(), 0);
    EXPECT_EQ(title->parentWidget(), panel);
    EXPECT_EQ(title->geometry(), QRect(7, 8, 288, 27));
    auto *text = about.findChild<platform::ScrollText *>("BUScrollText1");
    EXPECT_EQ(text->parentWidget(), panel);
    EXPECT_EQ(text->geometry(), QRect(16, 56, 273, 180));
    // The earlier edition's text has 19 lines, with its fourth line empty.
    EXPECT_EQ(text->lines().size(), 19);
    EXPECT_EQ(text->lines().first(), "Данная программа осуществляет расчёт массы ");
    EXPECT_EQ(text->lines()[3], "");
    EXPECT_EQ(text->lines().last(), "ГОСТ 6009-74 ");
    // This edition's box has no link label.
    EXPECT_EQ(about.findChild<QObject *>("abcURLLabel1"), nullptr);
    EXPECT_EQ(about.findChild<QWidget *>("OKButton")->geometry(), QRect(119, 308, 75, 25));
}

// The base is built before the member, so the window exists before HOME is moved. The folders are
// looked up when the items are triggered, as the assertion in the next test checks.
struct EarlierShortcuts : EarlierFormFixture {
    TemporaryHome home;
};

TEST_F(EarlierShortcuts, CarryTheEditionsNamesAndDescription)
{
    // Guards that the desktop folder really resolves into the temporary home before anything is
    // written.
    ASSERT_EQ(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), home.filePath("Desktop"));
    action("N1")->trigger();
    action("N4")->trigger();
    const QList<platform::Shortcut> &written = testsupport::desktop().shortcuts;
    ASSERT_EQ(written.size(), 2);
    // The desktop file and the menu file carry different names. Both share one comment and point
    // at the running executable.
    EXPECT_EQ(written[0].fileName, "Ферромер Морвелина О.Р..desktop");
    EXPECT_EQ(written[0].folder, QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
    EXPECT_EQ(written[1].fileName, "Стальмера Морвелина О.Р..desktop");
    EXPECT_EQ(written[1].folder, QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation));
    for (const platform::Shortcut &shortcut : written) {
        EXPECT_EQ(shortcut.comment, "Стальмера Морвелина О.Р.");
        EXPECT_EQ(shortcut.executable, QCoreApplication::applicationFilePath());
        // The recorder's entries match files really present in their folders.
        EXPECT_TRUE(QFile::exists(QDir(shortcut.folder).filePath(shortcut.fileName)));
    }
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

TEST_F(EarlierShortcuts, AFolderThatCannotBeWrittenShowsTheErrorBox)
{
    // The error box's caption checked below is the application name set here.
    QCoreApplication::setApplicationName(edition.applicationName);
    // A plain file where the desktop folder should be stops anything from being written below it.
    QFile blocker(home.filePath("Desktop"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    action("N1")->trigger();
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    EXPECT_EQ(testsupport::boxes().shown[0].caption, "Stalmera");
    EXPECT_TRUE(testsupport::boxes().shown[0].text.contains("Ферромер Морвелина О.Р..desktop"));
}

// The tolerances dialog of seamless pipes.
struct Tolerances : testing::Test {
    // The dialog is built alone and never shown by the window.
    metal::TForm1 dialog;
    // The dialog member is declared before this pointer, so it is already built when the combo box
    // is looked up.
    platform::ComboBox *ranges = dialog.findChild<platform::ComboBox *>("ComboBox1");

    // Edit1 holds the first deviation column and Edit2 the second. Both are read afresh on each
    // call.
    QString increased() const { return dialog.findChild<QLineEdit *>("Edit1")->text(); }
    QString ordinary() const { return dialog.findChild<QLineEdit *>("Edit2")->text(); }
};

TEST_F(Tolerances, StartsWithNothingChosenInItsPlaces)
{
    EXPECT_EQ(dialog.windowTitle(), "Отклонения");
    EXPECT_EQ(dialog.size(), QSize(293, 300));
    // The box shows its first item's text while its index is -1, meaning nothing is picked.
    EXPECT_EQ(ranges->text(), "Не выбрано");
    EXPECT_EQ(ranges->itemIndex(), -1);
    EXPECT_EQ(ranges->items(), QStringList({"Не выбрано", "До 50 включ.", "Св. 50 до 219", "Свыше 219"}));
    EXPECT_EQ(ranges->geometry(), QRect(72, 48, 145, 21));
    EXPECT_EQ(dialog.findChild<QLabel *>("Label2")->text(), "Наружний диаметр, мм.");
    EXPECT_EQ(dialog.findChild<QGroupBox *>("GroupBox1")->title(), "Предельные отклонения для труб точности");
    EXPECT_EQ(dialog.findChild<QLabel *>("Label3")->text(), "Повышенной");
    EXPECT_EQ(dialog.findChild<QLabel *>("Label4")->text(), "Обычной");
    EXPECT_EQ(increased(), "Не выбрано");
    EXPECT_EQ(ordinary(), "Не выбрано");
    EXPECT_EQ(dialog.findChild<QPushButton *>("Button1")->text(), "Закрыть");
    EXPECT_EQ(dialog.findChild<QWidget *>("Button1")->geometry(), QRect(112, 256, 75, 25));
}

TEST_F(Tolerances, ARangeShowsItsDeviations)
{
    const struct {
        int range;
        const char *increased, *ordinary;
    } cases[] = {{1, "+0,5мм либо -0,5 мм", "+0,5мм либо -0,5 мм"},
                 {2, "+0,8% либо -0,8%", "+1,0% либо -1,0%"},
                 {3, "+1,0% либо -1,0%", "+1,25% либо -1,25%"},
                 // Mended: the deviations of the range before do not stay beside "Не выбрано".
                 {0, "Не выбрано", "Не выбрано"}};
    // Range 0 comes last, after 3, so the check sees earlier deviations replaced rather than left
    // in place.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.range);
        ranges->pick(c.range);
        EXPECT_EQ(increased(), c.increased);
        EXPECT_EQ(ordinary(), c.ordinary);
    }
}

TEST_F(Tolerances, TypedTextChangesNothingAndWhatItShowsStaysFromShowingToShowing)
{
    // Text typed into the edit fields or into the combo box's line does not pick a range. Edit1
    // keeps its hand-typed text, and Edit2 keeps range 2's deviation.
    ranges->pick(2);
    auto *edit = dialog.findChild<QLineEdit *>("Edit1");
    edit->setText("свой текст");
    ranges->lineEdit()->selectAll();
    testsupport::typeText(ranges->lineEdit(), "Св");
    EXPECT_EQ(increased(), "свой текст");
    EXPECT_EQ(ordinary(), "+1,0% либо -1,0%");

    // exec blocks, so the Close button is clicked from a timer inside its loop.
    QTimer::singleShot(0, [&] { QTest::mouseClick(dialog.findChild<QPushButton *>("Button1"), Qt::LeftButton); });
    dialog.exec();
    EXPECT_FALSE(dialog.isVisible());
    // Closing keeps both the edited field and the partly typed combo text for the next showing.
    EXPECT_EQ(increased(), "свой текст");
    EXPECT_EQ(ranges->text(), "Св");
}

} // namespace
} // namespace frametest
