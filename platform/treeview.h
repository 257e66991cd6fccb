#pragma once

#include "events.h"

#include <QTreeWidget>

namespace platform {

// A read-only tree of text nodes, addressed by flat index: the position in depth-first order,
// counting every node whether its branch is expanded or not.
// onChange is raised whenever the selection moves to another node (mouse, keyboard or code);
// onClick for every left click inside the tree: on the selected node, on another node (after its
// onChange), on an expand button or on empty space; a double click raises it once and opens or
// folds the node. A click on empty space keeps the selection.
// With autoExpand, only the branch of the selected node is expanded: selecting a node expands it
// and collapses every branch that does not lead to it.
class TreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TreeView(const QString &name, QWidget *parent = nullptr);

    // Adds a node under the node at flat index `parentIndex` (-1 for a root), after its last child.
    QTreeWidgetItem *addNode(const QString &text, int parentIndex = -1);
    int nodeCount() const;
    QTreeWidgetItem *node(int flatIndex) const;
    int flatIndex(const QTreeWidgetItem *item) const;

    // The flat index of the selected node, -1 for none.
    int selectedIndex() const { return flatIndex(currentItem()); }
    // Selects in code; raises onChange when the selection moves.
    void select(int flatIndex);

    void setAutoExpand(bool on) { autoExpand_ = on; }
    // The blank margin between the edge and the nodes.
    void setBorderWidth(int pixels);

    Event onChange;
    Event onClick;

protected:
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    void selectionMoved(QTreeWidgetItem *current);
    void notePress(const QMouseEvent *event);
    void raiseClickOnRelease(const QMouseEvent *event);

    bool autoExpand_ = false;
    bool pressed_ = false;
};

} // namespace platform
