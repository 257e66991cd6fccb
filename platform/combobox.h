#pragma once

#include "events.h"

#include <QComboBox>

namespace platform {

// An editable drop-down list whose shown text and selected position are independent.
// In code, setting the text, the position or the items raises no event; removing the items keeps
// the shown text and leaves no position. A user's pick (mouse or arrow keys) sets the text, then
// raises onClick, then onChange; typing raises onChange only and leaves no position.
// Enter never inserts an item.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(const QString &name, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);

    // The selected position, -1 for none.
    int itemIndex() const { return itemIndex_; }
    // Selects an item in code: the shown text becomes the item's (none for -1).
    void setItemIndex(int index);

    // Replaces the items; the shown text stays and no position remains.
    void setItems(const QStringList &items);
    void addItems(const QStringList &items);
    // Removes the items; the shown text stays and no position remains.
    void clearItems();
    // The list's own clear: empties the shown text and the items.
    void clearAll();
    QStringList items() const;

    // Picks an item as the user does (text, then onClick, then onChange).
    void pick(int index);

    Event onClick;
    Event onChange;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void userPicked(int index);
    void userTyped();
    void syncView();

    int itemIndex_ = -1;
};

} // namespace platform
