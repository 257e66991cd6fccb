/*
 * Tests the tree of works on the main window. Each of its 19 nodes shows a page, sets the status
 * text and logs a "Выбрано" line. The back and forward buttons, and their menu items, step through
 * the nodes in flat index order and log "Перемещение" lines. nodeCases lists, for each node index,
 * the page it opens and its text, plus the Label76 title or the Edit3 thickness for section and
 * brickwork nodes. Further tests cover keyboard moves, the home button, the clock, the tab order
 * and the standards button.
 */
#include "window_fixture.h"

#include <platform/desktop.h>

#include <QAction>
#include <QTimer>

namespace {

// One row of nodeCases. An empty sectionTitle or thickness means that check is skipped.
struct NodeCase {
    int index;
    const char *page;
    QString text;
    // This is kept apart from text because the section title need not equal the node text, as node
    // 14 shows.
    QString sectionTitle; // Label76, for the section page
    QString thickness;    // Edit3, for the brickwork page
};

const QList<NodeCase> &nodeCases()
{
    // The list is built once, on the first call, and the same list is returned by reference on
    // every later call.
    static const QList<NodeCase> cases = {
        {0, "TabSheet3", "Главная страница", {}, {}},
        {1, "TabSheet6", "Конструкции из кирпича", "Конструкции из кирпича", {}},
        {2, "TabSheet1", "Кирпичная кладка 1,0 кирпич (240 мм.)", {}, "0,24"},
        {3, "TabSheet1", "Кирпичная кладка 1,5 кирпича (360 мм.)", {}, "0,36"},
        {4, "TabSheet1", "Кирпичная кладка 2,0 кирпича  (480 мм.)", {}, "0,48"},
        {5, "TabSheet1", "Кирпичная кладка 2,5 кирпича  (600 мм.)", {}, "0,6"},
        {6, "TabSheet6", "Конструкции монолитные", "Конструкции монолитные", {}},
        {7, "TabSheet2", "Фундаменты под здания и сооружения", {}, {}},
        {8, "TabSheet6", "Конструкции из дерева", "Конструкции из дерева", {}},
        {9, "TabSheet10", "Устройство ворот", {}, {}},
        {10, "TabSheet6", "Конструкции из металла", "Конструкции из металла", {}},
        {11, "TabSheet5", "Окраска поверхности (сурик)", {}, {}},
        {12, "TabSheet6", "Полы", "Полы", {}},
        {13, "TabSheet7", "Устройство подстилающих слоев", {}, {}},
        {14, "TabSheet6", "Наружние покрытия", "Наружные покрытия", {}},
        {15, "TabSheet9", "Расчет тротуарной плитки", {}, {}},
        {16, "TabSheet6", "Благоустройство", "Благоустройство", {}},
        {17, "TabSheet4", "Посев многолетних трав", {}, {}},
        {18, "TabSheet3", "О программе", {}, {}},
    };
    return cases;
}

using TreeOfWorks = WindowFixture;

TEST_F(TreeOfWorks, StartsOnTheHomePageWithTheGreetingAndNoSelection)
{
    EXPECT_EQ(window->windowTitle(), "Кладомер 3");
    EXPECT_EQ(activePage(), "TabSheet3");
    EXPECT_EQ(statusText(), "Добро пожаловать в программу \"Кладомер\"!");
    EXPECT_EQ(caption("ClockPanel"), "");
    // The 19 nodes match the 19 rows of nodeCases, with indexes 0 to 18.
    EXPECT_EQ(tree()->nodeCount(), 19);
    EXPECT_EQ(tree()->selectedIndex(), -1);
    EXPECT_EQ(history(), QStringList({"Ведеться история расчетов программы \"Кладомер 3\""}));
}

TEST_F(TreeOfWorks, EveryNodeShowsItsPageStatusAndEffectAndLogsItsChoice)
{
    for (const NodeCase &node : nodeCases()) {
        SCOPED_TRACE(node.index);
        clickNode(node.index);
        EXPECT_EQ(tree()->selectedIndex(), node.index);
        EXPECT_EQ(tree()->node(node.index)->text(0), node.text);
        EXPECT_EQ(activePage(), node.page);
        EXPECT_EQ(statusText(), "Текущий расчет: " + node.text);
        // Two spaces follow the colon in every choice line.
        EXPECT_EQ(history().last(), "Выбрано:  " + node.text);
        if (!node.sectionTitle.isEmpty()) {
            EXPECT_EQ(caption("Label76"), node.sectionTitle);
        }
        if (!node.thickness.isEmpty()) {
            EXPECT_EQ(find<platform::Edit>("Edit3")->text(), node.thickness);
        }
    }
}

TEST_F(TreeOfWorks, OnlyTheSelectedBranchIsExpanded)
{
    clickNode(3);
    clickNode(8);
    // Choosing node 8 folds node 1's branch, which choosing node 3 had opened.
    EXPECT_FALSE(tree()->node(1)->isExpanded());
    EXPECT_TRUE(tree()->node(8)->isExpanded());
}

TEST_F(TreeOfWorks, BackAndForwardWalkTheFlatOrderAcrossCollapsedBranches)
{
    clickNode(1);
    // The user folds the brick branch again.
    QTest::keyClick(tree()->viewport(), Qt::Key_Left);
    ASSERT_FALSE(tree()->node(1)->isExpanded());
    newHistory();

    click("ToolButton9");
    // Forward from node 1 goes to its child, node 2, even though the branch is folded, because
    // moves follow the flat order of indexes.
    EXPECT_EQ(tree()->selectedIndex(), 2);
    EXPECT_EQ(activePage(), "TabSheet1");
    EXPECT_EQ(find<platform::Edit>("Edit3")->text(), "0,24");
    EXPECT_EQ(statusText(), "Текущий расчет: Кирпичная кладка 1,0 кирпич (240 мм.)");
    EXPECT_TRUE(tree()->hasFocus());

    tree()->select(5);
    newHistory();
    click("ToolButton9");
    EXPECT_EQ(activePage(), "TabSheet6");
    EXPECT_EQ(caption("Label76"), "Конструкции монолитные");
    click("ToolButton8");
    // From node 5, forward goes to node 6 and back returns to node 5, which restores node 5's
    // thickness of 0,6.
    EXPECT_EQ(find<platform::Edit>("Edit3")->text(), "0,6");
    // Each move logs the node it lands on.
    EXPECT_EQ(newHistory(), QStringList({"Перемещение: Конструкции монолитные",
                                         "Перемещение: Кирпичная кладка 2,5 кирпича  (600 мм.)"}));
}

TEST_F(TreeOfWorks, BackAndForwardAtTheEndsMoveNothingButAreLogged)
{
    clickNode(0);
    newHistory();
    click("ToolButton8");
    EXPECT_EQ(tree()->selectedIndex(), 0);
    clickNode(18);
    newHistory();
    click("ToolButton9");
    EXPECT_EQ(tree()->selectedIndex(), 18);
    // At either end the button logs the current node even though nothing moves. mid(1) skips the
    // design line.
    EXPECT_EQ(history().mid(1), QStringList({"Выбрано:  Главная страница", "Перемещение: Главная страница",
                                             "Выбрано:  О программе", "Перемещение: О программе"}));
}

TEST_F(TreeOfWorks, WithNoNodeSelectedTheTreeAndBackAndForwardDoNothing)
{
    click("ToolButton8");
    click("ToolButton9");
    // Empty space below the nodes.
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, QPoint(100, 500));
    EXPECT_EQ(tree()->selectedIndex(), -1);
    EXPECT_EQ(activePage(), "TabSheet3");
    EXPECT_EQ(statusText(), "Добро пожаловать в программу \"Кладомер\"!");
    // Only the design line remains: no click or move logged anything.
    EXPECT_EQ(history().size(), 1);
}

TEST_F(TreeOfWorks, ArrowKeysSwitchPagesWithoutHistoryLines)
{
    clickNode(9);
    newHistory();
    QTest::keyClick(tree()->viewport(), Qt::Key_Down);
    EXPECT_EQ(tree()->selectedIndex(), 10);
    EXPECT_EQ(activePage(), "TabSheet6");
    EXPECT_EQ(statusText(), "Текущий расчет: Конструкции из металла");
    // An arrow key changes the selection, the page and the status, but it adds no line.
    EXPECT_TRUE(newHistory().isEmpty());
}

TEST_F(TreeOfWorks, HomeKeepsTheSelectionAndAClickOnTheSelectedNodeShowsItsPageAgain)
{
    clickNode(11);
    // ToolButton1 shows the home page but keeps node 11 selected and the status on it.
    click("ToolButton1");
    EXPECT_EQ(activePage(), "TabSheet3");
    EXPECT_EQ(statusText(), "Текущий расчет: Окраска поверхности (сурик)");
    clickNode(11);
    EXPECT_EQ(activePage(), "TabSheet5");
    // A click on empty space repeats the choice too.
    click("ToolButton1");
    QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, QPoint(100, 500));
    EXPECT_EQ(activePage(), "TabSheet5");
    // Two clicks on node 11 plus the click on empty space give three choice lines.
    EXPECT_EQ(history().mid(1).count("Выбрано:  Окраска поверхности (сурик)"), 3);
}

TEST_F(TreeOfWorks, MenuItemsRepeatTheToolbarActions)
{
    clickNode(3);
    // N7 moves forward from node 3 to node 4, and N8 pressed twice moves back to node 2, just as
    // the toolbar buttons do.
    find<QAction>("N7")->trigger();
    EXPECT_EQ(tree()->selectedIndex(), 4);
    find<QAction>("N8")->trigger();
    find<QAction>("N8")->trigger();
    EXPECT_EQ(tree()->selectedIndex(), 2);
    find<QAction>("N13")->trigger();
    EXPECT_EQ(activePage(), "TabSheet3");
    // N13 shows the home page without logging a line, so the last line is still the move to node
    // 2.
    EXPECT_EQ(history().last(), "Перемещение: Кирпичная кладка 1,0 кирпич (240 мм.)");
}

TEST_F(TreeOfWorks, TheClockWritesTheTimeEverySecond)
{
    auto *timer = find<QTimer>("Timer1");
    EXPECT_EQ(timer->interval(), 1000);
    EXPECT_TRUE(timer->isActive());
    // A 5 ms interval lets the wait see a tick at once instead of after a second.
    timer->setInterval(5);
    QTRY_VERIFY(caption("ClockPanel").startsWith("Текущее время: "));
    EXPECT_EQ(caption("ClockPanel"), "Текущее время: " + window->currentTimeText());
}

// Tab walks from the tree to the history pane, then through the shown page's controls back to the
// tree; Shift+Tab walks back. Pages are made when first shown, in any order: the walk stays.
TEST_F(TreeOfWorks, TabWalksTheTreeTheHistoryAndTheShownPage)
{
    // Each walk starts from the tree and stops at the first return to TreeView1. It is capped at
    // 20 steps so that a broken order cannot loop forever.
    const auto walk = [&](Qt::Key key) {
        tree()->setFocus(Qt::TabFocusReason);
        QStringList names;
        for (int step = 0; step < 20 && (names.isEmpty() || names.last() != "TreeView1"); ++step) {
            QTest::keyClick(QApplication::focusWidget(), key);
            names << QApplication::focusWidget()->objectName();
        }
        return names;
    };
    clickNode(9); // the gates page, made before the brickwork page
    clickNode(2);
    EXPECT_EQ(walk(Qt::Key_Tab), QStringList({"Memo2", "Edit3", "Edit1", "Edit2", "Edit4", "Edit5", "Edit6", "Edit7",
                                              "BitBtn8", "BitBtn9", "TreeView1"}));
    EXPECT_EQ(walk(Qt::Key_Backtab), QStringList({"BitBtn9", "BitBtn8", "Edit7", "Edit6", "Edit5", "Edit4", "Edit2",
                                                  "Edit1", "Edit3", "Memo2", "TreeView1"}));
    clickNode(1);
    // The section page adds no controls to the walk, so Tab goes from the history straight back to
    // the tree.
    EXPECT_EQ(walk(Qt::Key_Tab), QStringList({"Memo2", "TreeView1"}));
}

TEST_F(TreeOfWorks, TheStandardsButtonOpensTheShopAndLogsNothing)
{
    click("ToolButton5");
    // The fixture's desktop record lists the addresses the button asked to open.
    const QList<QUrl> &opened = testsupport::desktop().opened;
    ASSERT_EQ(opened.size(), 1);
    // Only the host of the one opened address is checked.
    EXPECT_TRUE(opened[0].host().endsWith("example.org"));
    EXPECT_EQ(history().size(), 1);
    EXPECT_TRUE(testsupport::boxes().shown.isEmpty());
}

} // namespace
