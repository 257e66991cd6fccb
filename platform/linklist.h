#pragma once

#include "events.h"

#include <QColor>
#include <QListWidget>
#include <QPointer>

namespace platform {

// A list of links on a red-to-yellow gradient: word-wrapped captions, a hand cursor, and the item
// under the mouse and the selected item in blue, underlined. Each item links to an object (the page
// it shows). onClickItem is raised when the user clicks an item; clickedItem() tells which.
class LinkList : public QListWidget {
    Q_OBJECT
public:
    explicit LinkList(const QString &name, QWidget *parent = nullptr);

    void addLink(const QString &caption, QObject *link);
    QObject *link(int row) const;

    // With keepSelected the clicked item stays selected; without it the selection ends at the release.
    void setKeepSelected(bool keep) { keepSelected_ = keep; }
    bool keepSelected() const { return keepSelected_; }

    void setItemColor(const QColor &color);
    QColor itemColor() const { return itemColor_; }

    // The row of the click being handled, -1 outside onClickItem.
    int clickedItem() const { return clickedItem_; }
    Event onClickItem;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void itemClicked(const QModelIndex &index);

    QList<QPointer<QObject>> links_;
    QColor itemColor_ = Qt::black;
    bool keepSelected_ = false;
    int clickedItem_ = -1;
};

} // namespace platform
