#pragma once

#include "support/printing.h"
#include "support/recorders.h"
#include "support/typing.h"

#include <construction/form1.h>

#include <platform/button.h>
#include <platform/edit.h>
#include <platform/radiogroup.h>
#include <platform/treeview.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

// The construction calculator's main window, shown offscreen with a temporary current directory.
class WindowFixture : public testing::Test {
protected:
    WindowFixture();
    ~WindowFixture() override;

    template <typename T = QWidget>
    T *find(const QString &name) const
    {
        T *widget = window->findChild<T *>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    QLabel *label(const QString &name) const { return find<QLabel>(name); }
    QString caption(const QString &name) const { return label(name)->text(); }
    QStringList captions(const QStringList &names) const
    {
        QStringList texts;
        for (const QString &name : names)
            texts << caption(name);
        return texts;
    }
    bool shown(const QString &name) const { return !find(name)->isHidden(); }
    QString activePage() const { return find<QStackedWidget>("PageControl1")->currentWidget()->objectName(); }
    QString statusText() const { return caption("InfoPanel"); }
    platform::TreeView *tree() const { return find<platform::TreeView>("TreeView1"); }

    // Clicks a node as the user does, opening its branch by a click on the root first when it is closed.
    void clickNode(int index);
    void click(const QString &name) { QTest::mouseClick(find(name), Qt::LeftButton); }
    // Clicks into an edit (which may empty it) and types the text.
    void type(const QString &edit, const QString &text);
    // Replaces an edit's text by typing, without the click that empties some edits.
    void retype(const QString &edit, const QString &text);
    void choose(const QString &radioGroup, int item);

    QStringList history() const;
    // The lines appended since the last call (or since the start).
    QStringList newHistory();
    QString dir() const { return temporary.path(); }

    QTemporaryDir temporary;
    QString previousDir;
    std::unique_ptr<construction::TForm1> window;
    int historySeen = 1;
};
