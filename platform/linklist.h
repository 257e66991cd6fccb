#pragma once

#include "events.h"

#include <QColor>
#include <QListWidget>
#include <QPointer>

namespace platform {

// How a list of links looks: its background's gradient from top to bottom, the captions' colour,
// and the colour of the caption under the mouse and of the selected one, each underlined or not
// (an invalid colour: the caption looks as the others).
struct LinkLook {
    QColor top = Qt::red;
    QColor bottom = Qt::yellow;
    QColor text = Qt::black;
    QColor hot = Qt::blue;
    bool hotUnderlined = true;
    QColor selected = Qt::blue;
    bool selectedUnderlined = true;
};

// A list of links on a gradient: word-wrapped captions, a hand cursor, and the item under the mouse
// and the selected item marked as its look says. Each item links to an object (the page it shows).
// onClickItem is raised when the user clicks an item; clickedItem() tells which.
class LinkList : public QListWidget {
    Q_OBJECT
public:
    explicit LinkList(const QString &name, QWidget *parent = nullptr);

    void addLink(const QString &caption, QObject *link);
    QObject *link(int row) const;

    // With keepSelected the clicked item stays selected; without it the selection ends at the release.
    void setKeepSelected(bool keep) { keepSelected_ = keep; }
    bool keepSelected() const { return keepSelected_; }

    void setLook(const LinkLook &look);
    const LinkLook &look() const { return look_; }

    // The row of the click being handled, -1 outside onClickItem.
    int clickedItem() const { return clickedItem_; }
    Event onClickItem;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void itemClicked(const QModelIndex &index);

    QList<QPointer<QObject>> links_;
    LinkLook look_;
    bool keepSelected_ = false;
    int clickedItem_ = -1;
};

} // namespace platform
