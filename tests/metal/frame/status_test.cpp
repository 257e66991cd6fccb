/*
 * Checks what the form writes to its status line. Highlighting a menu item shows its hint, and
 * closing the menu empties the line. The banner and the bare window area write their own texts.
 * Through the PageHost interface, the form shows a warning box titled with the window caption and
 * sets the status text.
 */
#include "form_fixture.h"

#include <QMenuBar>

namespace frametest {
namespace {

using StatusLine = FormFixture;

TEST_F(StatusLine, HighlightedMenuItemsShowTheirHintsAndTheTextEmptiesWhenTheMenuCloses)
{
    QMenuBar *bar = form.menuBar();
    QMenu *actions = action("N15")->menu();
    // Opens the menu by clicking the menu bar at the centre of that action, then waits until the
    // popup is visible.
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action("N15")).center());
    QTRY_VERIFY(actions->isVisible());
    const struct {
        const char *item;
        const char *hint;
    } hints[] = {
        {"N1", "Установка иконки программы на рабочий стол"},
        {"N4", "Сделать ссылку в стартовом меню..."},
        {"N5", "Установить приоритет программы относительно других окон..."},
        {"N16", "Выход из программы..."},
    };
    for (const auto &expected : hints) {
        // Highlights the item without triggering it; the hint must appear at once.
        actions->setActiveAction(action(expected.item));
        EXPECT_EQ(infoPanel()->text(), expected.hint) << expected.item;
    }
    // N7 starts disabled, so only its status tip is read here.
    EXPECT_EQ(action("N7")->statusTip(), "Снятие установки приоритета перед другими окнами...");
    // Closing the menu empties the line, so the last hint shown (N16) must not remain.
    actions->hide();
    EXPECT_EQ(infoPanel()->text(), "");

    QMenu *help = action("N2")->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(action("N2")).center());
    QTRY_VERIFY(help->isVisible());
    help->setActiveAction(action("N6"));
    EXPECT_EQ(infoPanel()->text(), "О программе...");
    // N9 has no hint, so highlighting it after N6 empties the line.
    help->setActiveAction(action("N9"));
    EXPECT_EQ(infoPanel()->text(), "");
    help->hide();
}

TEST_F(StatusLine, TheBannerAndTheBareWindowWriteTheirTexts)
{
    moveMouse(find("RxGIFAnimator2"), QPoint(100, 20));
    EXPECT_EQ(infoPanel()->text(), "Посетить интернет-страницу предприятия \"Норбаст\"");
    // Between the navigation column and the page frame.
    moveMouse(form.centralWidget(), QPoint(212, 200));
    EXPECT_EQ(infoPanel()->text(), "Предприятие \"Норбаст\" - сервисные услуги");
    // The start page writes nothing.
    moveMouse(page(10), QPoint(2, 2));
    EXPECT_EQ(infoPanel()->text(), "Предприятие \"Норбаст\" - сервисные услуги");
}

TEST_F(StatusLine, PagesShowTheWindowsWarningWithItsTitle)
{
    // Used through its PageHost interface, the one pages call; the test then reads the boxes
    // recorded by testsupport::boxes().
    metal::PageHost &host = form;
    host.showNoDataWarning();
    ASSERT_EQ(testsupport::boxes().shown.size(), 1);
    const testsupport::ShownBox &box = testsupport::boxes().shown.first();
    EXPECT_EQ(box.kind, testsupport::ShownBox::Warning);
    EXPECT_EQ(box.caption, "Стальмера 3.0");
    EXPECT_EQ(box.text, "Нет данных для расчета.");
    host.setInfoText("Текущий расчет: Труба чугунная, Канализационная");
    EXPECT_EQ(infoPanel()->text(), "Текущий расчет: Труба чугунная, Канализационная");
}

} // namespace
} // namespace frametest
