#include "treeview.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QTreeWidgetItemIterator>

namespace platform {

TreeView::TreeView(const QString &name, QWidget *parent) : QTreeWidget(parent)
{
    setObjectName(name);
    setColumnCount(1);
    header()->hide();
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    connect(this, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem *current) { selectionMoved(current); });
}

QTreeWidgetItem *TreeView::addNode(const QString &text, int parentIndex)
{
    QTreeWidgetItem *parent = parentIndex >= 0 ? node(parentIndex) : nullptr;
    auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
    item->setText(0, text);
    return item;
}

int TreeView::nodeCount() const
{
    int count = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeView *>(this)); *it; ++it)
        ++count;
    return count;
}

QTreeWidgetItem *TreeView::node(int flatIndex) const
{
    if (flatIndex < 0)
        return nullptr;
    QTreeWidgetItemIterator it(const_cast<TreeView *>(this));
    for (int i = 0; *it && i < flatIndex; ++i)
        ++it;
    return *it;
}

int TreeView::flatIndex(const QTreeWidgetItem *item) const
{
    if (!item)
        return -1;
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<TreeView *>(this)); *it; ++it, ++index)
        if (*it == item)
            return index;
    return -1;
}

void TreeView::select(int flatIndex)
{
    if (QTreeWidgetItem *item = node(flatIndex))
        setCurrentItem(item);
}

void TreeView::setBorderWidth(int pixels) { setViewportMargins(pixels, pixels, pixels, pixels); }

void TreeView::selectionMoved(QTreeWidgetItem *current)
{
    if (!current)
        return;
    if (autoExpand_) {
        for (QTreeWidgetItemIterator it(this); *it; ++it) {
            bool leadsToCurrent = false;
            for (const QTreeWidgetItem *p = current; p && !leadsToCurrent; p = p->parent())
                leadsToCurrent = p == *it;
            (*it)->setExpanded(leadsToCurrent && (*it)->childCount() > 0);
        }
    } else {
        for (QTreeWidgetItem *p = current->parent(); p; p = p->parent())
            p->setExpanded(true);
    }
    scrollToItem(current);
    onChange.raise();
}

void TreeView::notePress(const QMouseEvent *event) { pressed_ = event->button() == Qt::LeftButton; }

void TreeView::raiseClickOnRelease(const QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton;
    pressed_ = false;
    if (click)
        onClick.raise();
}

// Clicks on the border around the nodes reach the tree itself, not its viewport.
bool TreeView::event(QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        notePress(static_cast<QMouseEvent *>(event));
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        raiseClickOnRelease(static_cast<QMouseEvent *>(event));
        return true;
    }
    return QTreeWidget::event(event);
}

// Qt makes the first node current when a tree without a selection gets the focus; this tree
// stays without one until the user or the code selects a node.
void TreeView::focusInEvent(QFocusEvent *event)
{
    if (currentItem()) {
        QTreeWidget::focusInEvent(event);
        return;
    }
    const QSignalBlocker blocker(this);
    QTreeWidget::focusInEvent(event);
    setCurrentItem(nullptr);
}

// The tree selects on its own rather than through the view's range selection, which would act on
// rows that the collapse of another branch has just moved.
void TreeView::mousePressEvent(QMouseEvent *event)
{
    notePress(event);
    event->accept();
    const QPoint pos = event->position().toPoint();
    QTreeWidgetItem *item = itemAt(pos);
    if (!item || event->button() != Qt::LeftButton)
        return;
    const QRect rect = visualItemRect(item);
    const bool onExpandButton =
        item->childCount() > 0 && pos.x() < rect.left() && pos.x() >= rect.left() - indentation();
    if (onExpandButton)
        QTreeWidget::mousePressEvent(event);
    else
        setCurrentItem(item);
}

void TreeView::mouseReleaseEvent(QMouseEvent *event)
{
    QTreeWidget::mouseReleaseEvent(event);
    raiseClickOnRelease(event);
}

// The second press of a double click is no click of its own.
void TreeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    pressed_ = false;
    event->accept();
    QTreeWidgetItem *item = itemAt(event->position().toPoint());
    if (item && event->button() == Qt::LeftButton)
        item->setExpanded(!item->isExpanded());
}

} // namespace platform
