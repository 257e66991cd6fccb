/*
 * Checks the form as the fixture first builds it, before any link is clicked: its caption, fixed
 * size and window buttons, the placement of the main components, the start page with its greeting,
 * and the menu items. It also checks the one-second clock, the looping banner, and the full set of
 * pages held by the frame. Each test reads a fresh form from FormFixture.
 */
#include "form_fixture.h"

#include <QMenuBar>
#include <QMovie>
#include <QRegularExpression>
#include <QTimer>

using namespace Qt::Literals::StringLiterals;

namespace frametest {
namespace {

using Start = FormFixture;

TEST_F(Start, TheWindowHasItsCaptionAFixedSizeAndNoMaximizeButton)
{
    EXPECT_EQ(form.objectName(), "Form5");
    EXPECT_EQ(form.windowTitle(), "Стальмера 3.0");
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    // Equal minimum and maximum sizes fix the window; the height adds the menu bar's own height,
    // so 459 is the height below the menu.
    EXPECT_EQ(form.size(), QSize(592, 459 + form.menuBar()->height()));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowIcon().isNull());
    EXPECT_EQ(form.font().family(), platform::fontFamily("Tahoma"));
    EXPECT_EQ(form.font().pointSize(), 8);
}

TEST_F(Start, ComponentsSitInTheirPlaces)
{
    EXPECT_EQ(find("PageControl1")->geometry(), QRect(8, 8, 201, 425));
    EXPECT_EQ(frame()->geometry(), QRect(216, 8, 369, 377));
    EXPECT_EQ(frame()->font().family(), platform::fontFamily("Arial"));
    EXPECT_EQ(find("RxGIFAnimator2")->geometry(), QRect(216, 392, 369, 41));
    EXPECT_EQ(find("abcButtonBar1")->geometry(), QRect(8, 4, 160, 405));
    for (const char *bar : {"abcButtonBar2", "abcButtonBar3", "abcButtonBar4"})
        EXPECT_EQ(find(bar)->geometry(), QRect(8, 8, 160, 401)) << bar;
    EXPECT_EQ(find("TabSheet3")->font().family(), platform::fontFamily("Arial"));
    auto *status = find("StatusBar1");
    // The status bar's top, mapped into the form, plus its height must equal the form height, so
    // it sits flush with the bottom edge.
    EXPECT_EQ(status->mapTo(&form, QPoint(0, 0)).y() + status->height(), form.height());
    EXPECT_EQ(status->height(), 19);
    EXPECT_EQ(infoPanel()->width(), 451);
    EXPECT_EQ(find("ClockPanel")->width(), 140);
    EXPECT_TRUE(find<QLabel>("ClockPanel")->alignment() & Qt::AlignHCenter);

    // All four tab captions fit the column whole.
    auto *tabs = find<QTabWidget>("PageControl1");
    QStringList captions;
    // Tabs sit on the West side and run vertically, so each tab's height must cover its caption's
    // text width, and its bottom must stay within the tab bar, or a caption would be cut.
    for (int i = 0; i < tabs->count(); ++i) {
        captions << tabs->tabText(i);
        EXPECT_LE(tabs->tabBar()->tabRect(i).bottom(), tabs->tabBar()->height()) << i;
        EXPECT_GE(tabs->tabBar()->tabRect(i).height(),
                  tabs->tabBar()->fontMetrics().horizontalAdvance(tabs->tabText(i)));
    }
    EXPECT_EQ(captions, QStringList({"Металлоизделия", "Металлопрокат", "Цветной металлопрокат", "Силовые кабели"}));
    EXPECT_EQ(tabs->tabPosition(), QTabWidget::West);
}

TEST_F(Start, TheStartPageTheFirstTabAndTheGreetingShow)
{
    EXPECT_EQ(activePage(), "abcPage10");
    EXPECT_TRUE(page(10)->isVisible());
    EXPECT_EQ(page(10)->geometry(), frame()->rect());
    auto *picture = find<QLabel>("Image1");
    EXPECT_EQ(picture->geometry(), QRect(0, 0, 367, 375));
    EXPECT_EQ(picture->pixmap().size(), QSize(367, 375));
    // Searched only inside the start page; ASSERT stops the test before the null pointer is used.
    // The link exists but stays hidden.
    auto *clientLink = page(10)->findChild<QWidget *>("abcURLLabel1");
    ASSERT_TRUE(clientLink);
    EXPECT_FALSE(clientLink->isVisible());
    EXPECT_EQ(clientLink->pos(), QPoint(256, 264));
    EXPECT_EQ(find<QTabWidget>("PageControl1")->currentWidget()->objectName(), "TabSheet1");
    EXPECT_EQ(infoPanel()->text(), " Здравствуйте, Вас преветствует предприятие \"Норбаст\" !");
}

TEST_F(Start, TheMenuHoldsItsItemsWithTheRemovalOfStayOnTopDisabled)
{
    // Renders each menu entry as objectName=text, with "-" for separators, so order, names and
    // separators compare as one list.
    auto items = [&](const char *menu) {
        QStringList names;
        for (QAction *item : action(menu)->menu()->actions())
            names << item->objectName() + "=" + (item->isSeparator() ? "-" : item->text());
        return names;
    };
    EXPECT_EQ(action("N15")->text(), "Действия");
    EXPECT_EQ(items("N15"), QStringList({"N1=Ярлык на рабочий стол", "N4=Ярлык в стартовое меню",
                                         "N5=Установить приоритет", "N7=Снять приоритет", "N3=-", "N16=Выход"}));
    EXPECT_EQ(action("N2")->text(), "?");
    EXPECT_EQ(items("N2"), QStringList({"N9=Начальная страница программы", "N6=О программе"}));
    EXPECT_EQ(form.menuBar()->actions(), QList<QAction *>({action("N15"), action("N2")}));
    // No action anywhere on the form may carry a keyboard shortcut.
    for (QAction *item : form.findChildren<QAction *>())
        EXPECT_TRUE(item->shortcut().isEmpty()) << item->objectName().toStdString();
    // At start N5 is enabled and N7 is disabled.
    EXPECT_TRUE(action("N5")->isEnabled());
    EXPECT_FALSE(action("N7")->isEnabled());
}

TEST_F(Start, TheClockIsEmptyAtFirstThenShowsTheTimeEverySecond)
{
    auto *clock = find<QLabel>("ClockPanel");
    // Empty before the timer's first tick.
    EXPECT_EQ(clock->text(), "");
    auto *timer = find<QTimer>("Timer1");
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 1000);
    const QRegularExpression time("^Текущее время: \\d{1,2}:\\d\\d:\\d\\d$");
    // Waits up to 2500 ms, long enough for two ticks of the 1000 ms timer. The hour may have one
    // or two digits.
    QTRY_VERIFY_WITH_TIMEOUT(time.match(clock->text()).hasMatch(), 2500);
}

TEST_F(Start, TheBannerPlaysItsTwelveFramesEndlessly)
{
    auto *banner = find<QLabel>("RxGIFAnimator2");
    ASSERT_TRUE(banner->movie());
    EXPECT_EQ(banner->movie()->state(), QMovie::Running);
    EXPECT_EQ(banner->movie()->frameCount(), 12);
    // A loop count of -1 makes QMovie repeat without end.
    EXPECT_EQ(banner->movie()->loopCount(), -1);
    EXPECT_EQ(banner->movie()->currentPixmap().size(), QSize(369, 41));
    EXPECT_EQ(banner->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(Start, TheFrameHoldsTheStartPageAndFiftyCalculatorPages)
{
    QStringList names;
    for (const platform::Page *page : frame()->pages())
        names << page->objectName();
    names.sort();
    QStringList expected{"abcPage10"};
    // Numbers 1 to 57 minus the seven skipped ones give 50 calculator pages, plus abcPage10. Both
    // lists are sorted as strings, so the order in which the frame holds its pages does not
    // matter.
    for (int number = 1; number <= 57; ++number)
        if (!QList<int>{10, 12, 14, 19, 20, 21, 51}.contains(number))
            expected << u"abcPage%1"_s.arg(number);
    expected.sort();
    EXPECT_EQ(names, expected);
    // Only the start page may be visible at first.
    for (const platform::Page *page : frame()->pages())
        EXPECT_EQ(page->isVisible(), page->objectName() == "abcPage10") << page->objectName().toStdString();
}

} // namespace
} // namespace frametest
