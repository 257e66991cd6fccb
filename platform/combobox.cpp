/*
 * Keeps the selected position itemIndex_ apart from Qt's current index and the edit text. Changes
 * made in code run with the widget's signals blocked, and syncView then copies itemIndex_ into
 * Qt's index while putting the text back. Only the user's activated and textEdited reach
 * userPicked and userTyped, which raise onClick and onChange.
 */
#include "combobox.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>

namespace platform {

ComboBox::ComboBox(const QString &name, QWidget *parent) : QComboBox(parent)
{
    setObjectName(name);
    setEditable(true);
    // With NoInsert and no completer, typed text never becomes an item and is never completed to
    // one.
    setInsertPolicy(QComboBox::NoInsert);
    setCompleter(nullptr);
    setMaxVisibleItems(16);
    connect(this, &QComboBox::activated, this, &ComboBox::userPicked);
    connect(lineEdit(), &QLineEdit::textEdited, this, &ComboBox::userTyped);
    // Lets eventFilter swallow Return and Enter before the edit handles them.
    lineEdit()->installEventFilter(this);
}

// Enter in the edit field would make Qt select the item of that text; here it does nothing.
bool ComboBox::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == lineEdit() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QComboBox::eventFilter(watched, event);
}

QString ComboBox::text() const { return lineEdit()->text(); }

void ComboBox::setText(const QString &text)
{
    lineEdit()->setText(text);
    lineEdit()->setCursorPosition(0);
}

void ComboBox::setItemIndex(int index)
{
    // An out-of-range index, such as 5 with 3 items, becomes -1. For -1 the shown text is left as
    // it was.
    if (index < -1 || index >= count())
        index = -1;
    itemIndex_ = index;
    syncView();
    if (index >= 0)
        setText(itemText(index));
}

void ComboBox::setItems(const QStringList &items)
{
    clearItems();
    addItems(items);
}

void ComboBox::addItems(const QStringList &items)
{
    // Qt's own add or clear may change the edit text, so the text is saved and written back
    // afterwards.
    const QString shown = text();
    {
        const QSignalBlocker blocker(this);
        QComboBox::addItems(items);
    }
    // Puts Qt's index back on itemIndex_, even if Qt moved to the first item when the list was
    // empty.
    syncView();
    setText(shown);
}

void ComboBox::clearItems()
{
    const QString shown = text();
    {
        const QSignalBlocker blocker(this);
        QComboBox::clear();
    }
    itemIndex_ = -1;
    syncView();
    setText(shown);
}

void ComboBox::clearAll()
{
    clearItems();
    setText(QString());
}

QStringList ComboBox::items() const
{
    QStringList out;
    for (int i = 0; i < count(); ++i)
        out << itemText(i);
    return out;
}

void ComboBox::pick(int index)
{
    // Out-of-range indexes are ignored.
    if (index < 0 || index >= count())
        return;
    {
        const QSignalBlocker blocker(this);
        // Blocked so Qt's index signals stay quiet. The user-pick path then runs once, directly.
        QComboBox::setCurrentIndex(index);
    }
    userPicked(index);
}

void ComboBox::userPicked(int index)
{
    itemIndex_ = index;
    // The text is set before the events, so handlers read the picked item's text.
    setText(itemText(index));
    onClick.raise();
    onChange.raise();
}

void ComboBox::userTyped()
{
    // Only itemIndex_ is dropped. Qt's own index stays until the next syncView.
    itemIndex_ = -1;
    onChange.raise();
}

// Keeps Qt's own current index (which drives the popup and the arrow keys) on our position
// without letting it touch the shown text.
void ComboBox::syncView()
{
    const QString shown = text();
    const QSignalBlocker blocker(this);
    // On an editable list, setting Qt's index replaces the edit text (with -1 it empties it). The
    // saved text is therefore restored right after.
    QComboBox::setCurrentIndex(itemIndex_);
    lineEdit()->setText(shown);
}

} // namespace platform
