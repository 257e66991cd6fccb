/*
 * Checks ButtonBar and LinkList. The bar holds category pages with a button each, one open at a
 * time, and each page builds its LinkList lazily through the lambda given to ButtonBarPage.
 * BarFixture counts the lists made in listsMade, and each list's handler records "name:row" in
 * clicks together with how many items were selected while it ran. The tests cover lazy creation,
 * switching pages, item links and clickedItem, keeping the selection, wrapping long captions, and
 * the gradient look with a blue item under the mouse.
 */
#include "support/recorders.h"

#include <platform/buttonbar.h>
#include <platform/linklist.h>

#include <QAbstractButton>
#include <QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

using namespace platform;

namespace {

void clickItem(LinkList *list, int row)
{
    // Clicks the centre of the row's rectangle on the viewport, which takes the list's mouse
    // input.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}

struct BarFixture : testing::Test {
    BarFixture() : bar("abcButtonBar1")
    {
        for (int number : {1, 2, 3}) {
            // number is captured by value so each page builds its own list, named by its number.
            pages << new ButtonBarPage(u"abcButtonPage%1"_s.arg(number), u"Категория"_s,
                                       [this, number] { return makeList(number); });
            // The pointer is also kept in pages for the tests.
            bar.addPage(pages.last());
        }
        bar.resize(160, 405);
        bar.show();
    }
    LinkList *makeList(int number)
    {
        ++listsMade;
        auto *list = new LinkList(u"abcButtonList%1"_s.arg(number));
        // Two items link to the fixture's QObjects and the third has no link.
        list->addLink(u"Двутавры стальные горячекатанные с паралельными гранями полок"_s, &first);
        list->addLink(u"Шары"_s, &second);
        list->addLink(u"Без ссылки"_s, nullptr);
        list->onClickItem.bind([this, list] {
            // clickedItem is read inside the handler, where it holds the clicked row.
            clicks << u"%1:%2"_s.arg(list->objectName()).arg(list->clickedItem());
            // Lets a test tell whether the clicked row was selected while the handler ran.
            selectedWhileHandling = list->selectedItems().size();
        });
        return list;
    }
    // Asking a page for its list can build it and so add to listsMade.
    LinkList *list(int index) const { return pages[index]->list(); }

    QObject first, second;
    ButtonBar bar;
    QList<ButtonBarPage *> pages;
    QStringList clicks;
    qsizetype selectedWhileHandling = -1;
    int listsMade = 0;
};

TEST_F(BarFixture, ACategoryMakesItsListWhenFirstShownInItsPlace)
{
    // Only page 0, open from the start, has built its list.
    EXPECT_EQ(listsMade, 1); // the open one
    EXPECT_EQ(bar.findChildren<LinkList *>().size(), 1);
    QTest::mouseClick(bar.button(pages[2]), Qt::LeftButton);
    EXPECT_EQ(listsMade, 2);
    EXPECT_TRUE(list(2)->isVisible());
    EXPECT_EQ(list(2)->parentWidget(), pages[2]);
    EXPECT_EQ(list(2)->geometry(), pages[2]->rect());
    QTest::mouseClick(bar.button(pages[0]), Qt::LeftButton);
    QTest::mouseClick(bar.button(pages[2]), Qt::LeftButton);
    // Going back to page 2 reuses its list: the count stays 2.
    EXPECT_EQ(listsMade, 2);
    // Asking page 1 for its list builds it, taking the count to 3, but leaves it hidden with its
    // closed page.
    EXPECT_FALSE(list(1)->isVisible()); // made on request, shown with its category
    EXPECT_EQ(listsMade, 3);
}

TEST_F(BarFixture, OneCategoryIsOpenAtATimeAndItsButtonOpensIt)
{
    EXPECT_EQ(bar.activePage(), pages[0]);
    bar.setActivePage(pages[2]);
    EXPECT_EQ(bar.activePage(), pages[2]);
    EXPECT_TRUE(list(2)->isVisible());
    EXPECT_FALSE(list(0)->isVisible());

    QTest::mouseClick(bar.button(pages[1]), Qt::LeftButton);
    EXPECT_EQ(bar.activePage(), pages[1]);
    EXPECT_TRUE(list(1)->isVisible());
    EXPECT_FALSE(list(2)->isVisible());
    // The open list sits between the button of its category and the buttons below it.
    EXPECT_GT(list(1)->mapTo(&bar, QPoint(0, 0)).y(), bar.button(pages[1])->geometry().bottom());
    EXPECT_LT(list(1)->mapTo(&bar, QPoint(0, list(1)->height())).y(), bar.button(pages[2])->geometry().top() + 1);
    // The last button sits on the bar's bottom edge, so the open page takes the space between.
    EXPECT_EQ(bar.button(pages[2])->geometry().bottom(), bar.height() - 1);
}

TEST_F(BarFixture, AClickOnAnItemTellsWhichItemAndItsLink)
{
    clickItem(list(0), 1);
    clickItem(list(0), 0);
    EXPECT_EQ(clicks, QStringList({"abcButtonList1:1", "abcButtonList1:0"}));
    EXPECT_EQ(list(0)->link(0), &first);
    EXPECT_EQ(list(0)->link(1), &second);
    EXPECT_EQ(list(0)->link(2), nullptr);
    // Outside a handler clickedItem is -1.
    EXPECT_EQ(list(0)->clickedItem(), -1);
}

TEST_F(BarFixture, TheClickedItemStaysSelectedOnlyWhenTheListKeepsItsSelection)
{
    clickItem(list(0), 1);
    // By default the row is not selected even while the handler runs, nor afterwards.
    EXPECT_EQ(selectedWhileHandling, 0);
    EXPECT_TRUE(list(0)->selectedItems().isEmpty());

    // With keepSelected the clicked row is selected during the handler and stays so.
    list(0)->setKeepSelected(true);
    clickItem(list(0), 1);
    EXPECT_EQ(selectedWhileHandling, 1);
    ASSERT_EQ(list(0)->selectedItems().size(), 1);
    EXPECT_EQ(list(0)->row(list(0)->selectedItems().first()), 1);
}

TEST_F(BarFixture, LongCaptionsWrapWithinTheListsWidth)
{
    const QRect longItem = list(0)->visualItemRect(list(0)->item(0));
    const QRect shortItem = list(0)->visualItemRect(list(0)->item(1));
    EXPECT_LE(longItem.width(), list(0)->viewport()->width());
    // The long caption takes at least two lines; the minus 6 leaves slack for spacing.
    EXPECT_GE(longItem.height(), 2 * shortItem.height() - 6);
}

// The look: a red-to-yellow gradient; the item under the mouse in blue.
TEST_F(BarFixture, ItemsAreLinksOnARedToYellowGradient)
{
    LinkList *links = list(0);
    EXPECT_EQ(links->viewport()->cursor().shape(), Qt::PointingHandCursor);
    const QImage plain = links->viewport()->grab().toImage();
    // Samples near the right edge of the top and bottom rows, away from the item text.
    const QColor top = plain.pixelColor(plain.width() - 2, 0);
    const QColor bottom = plain.pixelColor(plain.width() - 2, plain.height() - 1);
    // The top is red (high red, low green) and the bottom yellow (high red and green).
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 60);
    EXPECT_GT(bottom.red(), 200);
    EXPECT_GT(bottom.green(), 200);

    auto bluePixels = [&](const QImage &image, const QRect &area) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += c.blue() > 150 && c.red() < 100 && c.green() < 100;
            }
        return count;
    };
    const QRect item = links->visualItemRect(links->item(1));
    // No blue before the mouse is over the item.
    EXPECT_EQ(bluePixels(plain, item), 0);
    // Two moves so the viewport sees the pointer arrive over the item.
    QTest::mouseMove(links->viewport(), item.center() + QPoint(0, -1));
    QTest::mouseMove(links->viewport(), item.center());
    // Repainting may lag, so the check retries for up to 1 s.
    QTRY_VERIFY_WITH_TIMEOUT(bluePixels(links->viewport()->grab().toImage(), item) > 5, 1000);
}

} // namespace
