/*
 * Tests the navigation column of the main form. The `links` table drives one parameterized test
 * instance per link. Each instance checks the link's caption and clicks it. It then waits for the
 * frame's animation to finish, checks that the right page fills the frame and that the status line
 * is empty, and moves the mouse over the page to get its status text. The other tests cover the
 * four button bars and how their lists keep a marked row. They also click the page already shown,
 * click a second link while a page is still arriving, switch tabs and categories, and use the menu
 * item that brings back the start page.
 */
#include "form_fixture.h"

#include <QMenuBar>

using namespace Qt::Literals::StringLiterals;

namespace frametest {
namespace {

// One link in the navigation column: where it sits (tab, category list, row), the caption its row
// must show, the page number it opens, and the status text that page writes once the mouse moves
// over it.
struct Link {
    int tab;      // 1 = TabSheet1
    int category; // abcButtonPage<category> holding abcButtonList<category>
    // Zero-based row in the category's list; the test asserts it is below the list's count before
    // reading that item.
    int row;
    const char *caption;
    // Also names the test instance, so no two rows may share a page number, or gtest rejects the
    // duplicate names.
    int page; // abcPage<page>
    const char *statusText;
};

// Lets gtest print a parameter in failure messages by its page name only, so {1, 23, 0, ..., 49,
// ...} prints as abcPage49, the same as its instance name.
void PrintTo(const Link &link, std::ostream *out) { *out << "abcPage" << link.page; }

// Rows follow the order of the categories within each bar, as
// EachBarHoldsItsCategoriesWithTheLastOneOpen lists them, and the rows within each category run
// from 0 upward.
const Link links[] = {
    {1, 1, 0, "Двутавры стальные горячекатанные", 4, "Текущий расчет: Двутавры стальные горячекатанные"},
    {1, 1, 1, "Двутавры стальные горячекатанные с паралельными гранями полок", 5,
     "Текущий расчет: Двутавры стальные горячекатанные с паралельными гранями полок"},
    {1, 1, 2, "Двутавры дополнительной серии (Д)", 1, "Текущий расчет: Двутавры дополнительной серии (Д)"},
    {1, 1, 3, "Балки двутавровые стальные специальные", 2, "Текущий расчет: Балки двутавровые стальные специальные"},
    {1, 1, 4, "СТО АСЧМ 20-93", 3, "Текущий расчет: СТО АСЧМ 20-93 - нормальные"},
    {1, 2, 0, "Ромбочное рифление", 9, "Текущий расчет: Лист ромбочное рифление"},
    {1, 2, 1, "Чечевичное рифление", 29, "Текущий расчет: Лист чечевичное рифление"},
    {1, 4, 0, "Железнодорожный", 32, "Текущий расчет: Рельсы железнодорожные"},
    {1, 4, 1, "Крановые", 33, "Текущий расчет: Рельсы крановые"},
    {1, 5, 0, "Водогазопроводные", 34, "Текущий расчет: Труба водогазопроводная"},
    {1, 5, 1, "Стальные бесшовные", 35, "Текущий расчет: Труба стальная бесшовная"},
    {1, 5, 2, "Электросварные со спиральным швом", 36, "Текущий расчет: Труба электросварная со спиральным швом"},
    {1, 5, 3, "Электросварные прямошовные", 37, "Текущий расчет: Труба элетросварная прямошовная"},
    {1, 5, 4, "Чугунные", 38, "Текущий расчет: Труба чугунная, С раструбным соединением"},
    {1, 6, 0, "Равнополочные", 18, "Текущий расчет: Уголок равнополочный"},
    {1, 6, 1, "Неравнополочные", 22, "Текущий расчет: Уголок неравнополочный"},
    {1, 6, 2, "Гнутый равнополочный", 23, "Текущий расчет: Уголок гнутый равнополочный"},
    {1, 7, 0, "С уклоном внутренних граней полок", 13, "Текущий расчет: Швеллер с уклоном внутренних граней полок"},
    {1, 7, 1, "С паралельными гранями полок", 15, "Текущий расчет: Швеллер с паралельными гранями полок"},
    {1, 7, 2, "Специальные для автомобилестроения", 16, "Текущий расчет: Швеллер специальные для автомобилестроения"},
    {1, 7, 3, "Специальные для вогоностроения", 17, "Текущий расчет: Швеллер специальные для вогоностроения"},
    {1, 8, 0, "Арматура", 11, "Текущий расчет: Арматура"},
    {1, 10, 0, "Шары", 6, "Текущий расчет: Шары"},
    {1, 14, 0, "Гвозди строительные", 28, "Текущий расчет: Гвозди строительные"},
    {1, 15, 0, "Жесть в листах", 27, "Текущий расчет: Жесть"},
    {1, 11, 0, "Трубы стальные квадратные", 42, "Текущий расчет: Трубы стальные квадратные"},
    {1, 23, 0, "Гайка стальная с крупным шагом резьбы", 49, "Текущий расчет: Гайка стальная с крупным шагом резьбы"},
    {2, 17, 0, "Круг (ГОСТ 2590-88)", 24, "Текущий расчет: Круг"},
    {2, 13, 0, "Круглый", 31, "Текущий расчет: Пруток круглый"},
    {2, 13, 1, "Квадратный", 30, "Текущий расчет: Пруток квадратный"},
    {2, 3, 0, "Квадрат обыкновенный", 25, "Текущий расчет: Квадрат обыкновенный"},
    {2, 3, 1, "Квадрат калиброванный", 26, "Текущий расчет: Квадрат калиброванный"},
    {2, 12, 0, "Полоса", 8, "Текущий расчет: Полоса"},
    {2, 9, 0, "Лента стальная горячекатанная ", 39, "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"},
    {2, 18, 0, "Шестигранник", 7, "Текущий расчет: Шестигранник"},
    {3, 16, 0, "Круг медный", 45, "Текущий расчет: Круг медный"},
    {3, 16, 1, "Круг латунный", 46, "Текущий расчет: Круг латунный"},
    {3, 19, 0, "Проволока латунная", 40, "Текущий расчет: Проволока латунная"},
    {3, 19, 1, "Проволока константановая", 47, "Текущий расчет: Проволока константановая"},
    {3, 19, 2, "Проволока из сплавов (в ассортименте)", 48, "Текущий расчет: Проволока из сплавов (в ассортименте)"},
    {3, 19, 3, "Проволока из оловянно- цинковой бронзы", 52,
     "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)"},
    {3, 19, 4, "Проволока из кремнемарганцевой бронзы", 53,
     "Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)"},
    {3, 19, 5, "Проволока из берилливой бронзы", 54, "Текущий расчет: Проволока из берилливой бронзы (БрБ2)"},
    {3, 19, 6, "Термоэлектродная проволока из меди и сплава копель", 55,
     "Текущий расчет: Термоэлектродная проволока  Выбор марки материала"},
    {3, 19, 7, "Проволока нейзильберовая", 56, "Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)"},
    {3, 20, 0, "Квадрат латунный", 43, "Текущий расчет: Квадрат латунный тянутый"},
    {3, 21, 0, "Листы и полосы медные", 44, "Текущий расчет: Листы и полосы медные"},
    {3, 24, 0, "Гайка из латуни с крупным шагом резьбы", 50, "Текущий расчет: Гайка из латуни с крупным шагом резьбы"},
    {4, 22, 0, "Алюминевый силовой кабель", 41, "Текущий расчет: Алюминевый силовой кабель"},
    {4, 22, 1, "Медный силовой кабель", 57, "Текущий расчет: Медный силовой кабель"},
};

// Combines the built form from FormFixture with one Link, read through GetParam().
struct Navigation : FormFixture, testing::WithParamInterface<Link> {};

TEST_P(Navigation, ALinkShowsItsPageEmptiesTheStatusLineAndThePageWritesItsTextOnMouseMove)
{
    const Link &link = GetParam();
    // Checks the table against the real list before clicking, so a wrong row fails here on its
    // caption rather than later on the wrong page.
    auto *list = linkList(link.category);
    ASSERT_LT(link.row, list->count());
    EXPECT_EQ(list->item(link.row)->text(), link.caption);

    // The status line must be empty as soon as the click lands, while the frame is still animating
    // toward the new page.
    clickLink(link.tab, link.category, link.row);
    EXPECT_EQ(infoPanel()->text(), "");
    EXPECT_TRUE(frame()->isAnimating());
    // After the animation the page fills the whole frame, the start page (10) is hidden, and the
    // status line is still empty: arriving writes nothing.
    waitForFrame();
    EXPECT_EQ(activePage(), u"abcPage%1"_s.arg(link.page));
    EXPECT_TRUE(page(link.page)->isVisible());
    EXPECT_EQ(page(link.page)->geometry(), frame()->rect());
    EXPECT_FALSE(page(10)->isVisible());
    EXPECT_EQ(infoPanel()->text(), "");

    // The page writes its status text only when the mouse moves over a spot free of controls.
    moveMouse(page(link.page), bareSpot(page(link.page)));
    EXPECT_EQ(infoPanel()->text(), link.statusText);
}

// Names each instance after its page, for example EveryLink/Navigation.ALinkShows.../abcPage49.
INSTANTIATE_TEST_SUITE_P(EveryLink, Navigation, testing::ValuesIn(links), [](const testing::TestParamInfo<Link> &info) {
    return "abcPage" + std::to_string(info.param.page);
});

using NavigationColumn = FormFixture;

// Bars are listed in tab order, so the counter gives abcButtonBar1 the parent TabSheet1,
// abcButtonBar2 the parent TabSheet2, and so on. Each bar's open category must be the last in its
// list.
TEST_F(NavigationColumn, EachBarHoldsItsCategoriesWithTheLastOneOpen)
{
    const struct {
        const char *bar;
        QStringList categories;
    } bars[] = {
        {"abcButtonBar1",
         {"abcButtonPage1", "abcButtonPage2", "abcButtonPage4", "abcButtonPage5", "abcButtonPage6", "abcButtonPage7",
          "abcButtonPage8", "abcButtonPage10", "abcButtonPage14", "abcButtonPage15", "abcButtonPage11",
          "abcButtonPage23"}},
        {"abcButtonBar2",
         {"abcButtonPage17", "abcButtonPage13", "abcButtonPage3", "abcButtonPage12", "abcButtonPage9",
          "abcButtonPage18"}},
        {"abcButtonBar3",
         {"abcButtonPage16", "abcButtonPage19", "abcButtonPage20", "abcButtonPage21", "abcButtonPage24"}},
        {"abcButtonBar4", {"abcButtonPage22"}},
    };
    // Pre-incremented before use, so the first bar is compared with TabSheet1, not TabSheet0.
    int tab = 0;
    for (const auto &expected : bars) {
        SCOPED_TRACE(expected.bar);
        auto *bar = find<platform::ButtonBar>(expected.bar);
        EXPECT_EQ(bar->parentWidget()->objectName(), u"TabSheet%1"_s.arg(++tab));
        QStringList categories;
        for (const platform::ButtonBarPage *category : bar->pages())
            categories << category->objectName();
        EXPECT_EQ(categories, expected.categories);
        EXPECT_EQ(bar->activePage()->objectName(), expected.categories.last());
    }
    // This is the only category caption checked, and it belongs to the one category in the fourth
    // bar.
    EXPECT_EQ(find<platform::ButtonBarPage>("abcButtonPage22")->caption(), "Силовые кабели");
}

TEST_F(NavigationColumn, ListsKeepTheClickedLinkMarkedWhereTheyAreSetTo)
{
    // All 24 lists are checked: these numbers must keep the clicked row marked, and every other
    // list must not.
    const QList<int> keeping{1, 3, 9, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21};
    for (int number = 1; number <= 24; ++number)
        EXPECT_EQ(linkList(number)->keepSelected(), keeping.contains(number)) << number;
    // Only the text colour of list 22 and the colour and font of list 5 are checked.
    EXPECT_EQ(linkList(22)->look().text, QColor(Qt::white));
    EXPECT_EQ(linkList(5)->look().text, QColor(Qt::black));
    EXPECT_EQ(linkList(5)->font().family(), platform::fontFamily("Arial"));
}

TEST_F(NavigationColumn, TheShownPagesLinkAgainRunsNoAnimationButEmptiesTheStatusLine)
{
    // First reaches page 49 and plants a status text, so the second click on the same link has
    // something to empty.
    clickLink(1, 23, 0);
    waitForFrame();
    infoPanel()->setText("Текущий расчет: Гайка стальная с крупным шагом резьбы");
    clickLink(1, 23, 0);
    // Clicking the link of the page already shown starts no animation and keeps abcPage49 active,
    // yet still clears the planted text.
    EXPECT_FALSE(frame()->isAnimating());
    EXPECT_EQ(activePage(), "abcPage49");
    EXPECT_EQ(infoPanel()->text(), "");
}

TEST_F(NavigationColumn, ALinkClickedWhileAPageArrivesLeavesThatPage)
{
    clickLink(1, 23, 0);
    // Asserted so the second click really lands mid-animation; otherwise the test would check
    // nothing.
    ASSERT_TRUE(frame()->isAnimating());
    infoPanel()->setText("x");
    // The second link only empties the status line: page 49 still arrives and page 42 never
    // becomes visible.
    clickLink(1, 11, 0);
    EXPECT_EQ(infoPanel()->text(), "");
    waitForFrame();
    EXPECT_EQ(activePage(), "abcPage49");
    EXPECT_FALSE(page(42)->isVisible());
}

TEST_F(NavigationColumn, SwitchingTabsOrCategoriesKeepsThePageAndTheStatusText)
{
    clickLink(2, 18, 0);
    waitForFrame();
    infoPanel()->setText("Текущий расчет: Шестигранник");
    auto *tabs = find<QTabWidget>("PageControl1");
    // tabRect(2) is the third tab, so the click must make TabSheet3 current.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(2).center());
    EXPECT_EQ(tabs->currentWidget()->objectName(), "TabSheet3");
    auto *category = find<platform::ButtonBarPage>("abcButtonPage19");
    // Clicks the bar button of category 19 to open its list. Neither this click nor the tab switch
    // may change the shown page or the status text.
    QTest::mouseClick(qobject_cast<platform::ButtonBar *>(category->parentWidget())->button(category), Qt::LeftButton);
    EXPECT_TRUE(category->list()->isVisible());
    EXPECT_EQ(activePage(), "abcPage7");
    EXPECT_EQ(infoPanel()->text(), "Текущий расчет: Шестигранник");
}

TEST_F(NavigationColumn, TheStartPageItemBringsTheStartPageBackAndKeepsTheStatusText)
{
    clickLink(4, 22, 1);
    waitForFrame();
    infoPanel()->setText("Текущий расчет: Медный силовой кабель");
    // Triggers the N9 menu item; it animates back to the start page like a link, hides page 57 and
    // leaves the status text untouched.
    action("N9")->trigger();
    waitForFrame();
    EXPECT_EQ(activePage(), "abcPage10");
    EXPECT_TRUE(page(10)->isVisible());
    EXPECT_FALSE(page(57)->isVisible());
    EXPECT_EQ(infoPanel()->text(), "Текущий расчет: Медный силовой кабель");
}

} // namespace
} // namespace frametest
