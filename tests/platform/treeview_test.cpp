/*
 * Tests a tree view that numbers all its nodes in one flat sequence, collapsed children included.
 * Each test builds the same six-node tree in TreeFixture and records every change and click event
 * in log as "change:" or "click:" plus the current node's text. The tests then compare that log,
 * the selected index and the expanded nodes with what selection in code, mouse clicks, double
 * clicks and key presses should produce.
 */
#include "support/recorders.h"

#include <platform/treeview.h>

#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Roots A (children a1, a2), B (child b1) and C: flat indices 0 A, 1 a1, 2 a2, 3 B, 4 b1, 5 C.
struct TreeFixture : testing::Test {
    TreeFixture() : tree("TreeView1")
    {
        // Each parent is the flat index of a node added earlier, and -1 makes a root, which gives
        // the numbering listed above.
        for (const auto &[text, parent] : std::initializer_list<std::pair<const char *, int>>{
                 {"A", -1}, {"a1", 0}, {"a2", 0}, {"B", -1}, {"b1", 3}, {"C", -1}})
            tree.addNode(text, parent);
        tree.setAutoExpand(true);
        tree.setBorderWidth(8);
        // The change handler reads the current item without a check, so every change must come
        // with a current node; a click may come with none and is logged as "-".
        tree.onChange.bind([this] { log << "change:" + tree.currentItem()->text(0); });
        tree.onClick.bind([this] { log << "click:" + (tree.currentItem() ? tree.currentItem()->text(0) : "-"); });
        tree.resize(200, 300);
        tree.show();
        // Makes the tree the active window so that focus and key presses in the tests reach it.
        QApplication::setActiveWindow(&tree);
    }

    void clickAt(QPoint pos) { QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, pos); }
    // Clicks the middle of the node's row; the tests click a child only while its parent is
    // expanded.
    void clickNode(int index) { clickAt(tree.visualItemRect(tree.node(index)).center()); }
    // Texts of the expanded nodes, in flat order.
    QStringList expanded() const
    {
        QStringList names;
        for (int i = 0; i < tree.nodeCount(); ++i)
            if (tree.node(i)->isExpanded())
                names << tree.node(i)->text(0);
        return names;
    }

    TreeView tree;
    QStringList log;
};

TEST_F(TreeFixture, FlatIndexCountsCollapsedChildren)
{
    EXPECT_EQ(tree.nodeCount(), 6);
    EXPECT_EQ(tree.node(4)->text(0), "b1");
    EXPECT_EQ(tree.flatIndex(tree.node(5)), 5);
    // Indices outside 0 to 5 give no node.
    EXPECT_EQ(tree.node(6), nullptr);
    EXPECT_EQ(tree.node(-1), nullptr);
    // The focus selects nothing.
    tree.setFocus(Qt::TabFocusReason);
    EXPECT_EQ(tree.selectedIndex(), -1);
    EXPECT_TRUE(log.isEmpty());
    EXPECT_TRUE(expanded().isEmpty());
}

// Selecting a node expands its branch and folds the one opened before, so only one branch stays
// open.
TEST_F(TreeFixture, SelectingInCodeRaisesChangeAndKeepsOneBranchExpanded)
{
    tree.select(1);
    EXPECT_EQ(expanded(), QStringList({"A"}));
    tree.select(4);
    EXPECT_EQ(tree.selectedIndex(), 4);
    EXPECT_EQ(expanded(), QStringList({"B"}));
    // Reselecting the selected node and an index past the end both leave the selection and the log
    // unchanged.
    tree.select(4);
    tree.select(42);
    EXPECT_EQ(tree.selectedIndex(), 4);
    // C has no children, so selecting it only folds B.
    tree.select(5);
    EXPECT_TRUE(expanded().isEmpty());
    EXPECT_EQ(log, QStringList({"change:a1", "change:b1", "change:C"}));
}

TEST_F(TreeFixture, EveryClickInsideRaisesClickAndAnotherNodeRaisesChangeFirst)
{
    clickNode(0);
    clickNode(0);
    EXPECT_EQ(log, QStringList({"change:A", "click:A", "click:A"}));
    log.clear();

    // Empty space below the nodes and the border keep the selection.
    clickAt(QPoint(100, 250));
    // The point (3, 3) lies inside the 8-pixel border, outside the viewport.
    QTest::mouseClick(&tree, Qt::LeftButton, {}, QPoint(3, 3));
    EXPECT_EQ(tree.selectedIndex(), 0);
    EXPECT_EQ(log, QStringList({"click:A", "click:A"}));
    log.clear();

    // The expand button of B opens it without selecting it.
    const QRect rowB = tree.visualItemRect(tree.node(3));
    // The expand button sits in the indentation to the left of the row, so half an indentation
    // left of the row's edge hits it.
    clickAt(QPoint(rowB.left() - tree.indentation() / 2, rowB.center().y()));
    EXPECT_TRUE(tree.node(3)->isExpanded());
    EXPECT_EQ(tree.selectedIndex(), 0);
    // The click still counts as inside and reports the current node, A.
    EXPECT_EQ(log, QStringList({"click:A"}));
    log.clear();

    clickNode(4);
    EXPECT_EQ(log, QStringList({"change:b1", "click:b1"}));
    EXPECT_EQ(expanded(), QStringList({"B"}));
}

TEST_F(TreeFixture, ADoubleClickIsOneClickAndFoldsTheNodeItOpened)
{
    // The first click of the pair, then the second press as a double click.
    const QPoint a = tree.visualItemRect(tree.node(0)).center();
    // The first click selects A and, with auto-expand on, opens it.
    clickAt(a);
    QTest::mouseDClick(tree.viewport(), Qt::LeftButton, {}, a);
    EXPECT_EQ(log, QStringList({"change:A", "click:A"}));
    // The double click folds A again and adds no second click to the log.
    EXPECT_FALSE(tree.node(0)->isExpanded());
}

TEST_F(TreeFixture, KeyboardMovesRaiseChangeOnly)
{
    tree.setFocus();
    tree.select(0);
    log.clear();
    // The Down key moves from A to a1, the next flat index.
    QTest::keyClick(tree.viewport(), Qt::Key_Down);
    EXPECT_EQ(tree.selectedIndex(), 1);
    EXPECT_EQ(log, QStringList({"change:a1"}));
}

} // namespace
