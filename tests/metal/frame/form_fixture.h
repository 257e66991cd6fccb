#pragma once

#include "support/recorders.h"

#include <metal/editions/stalmera.h>
#include <metal/editions/stalmera3.h>
#include <metal/frame/taboutbox.h>
#include <metal/frame/tform5.h>
#include <platform/buttonbar.h>
#include <platform/desktop.h>
#include <platform/fonts.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>
#include <vector>

// What the program's main does before it creates its windows.
inline void startUp()
{
    Q_INIT_RESOURCE(stalmera3);
    Q_INIT_RESOURCE(stalmera);
}

namespace frametest {

using namespace Qt::Literals::StringLiterals;

// The user's folders in a temporary home, with no XDG variables pointing elsewhere, while it lives.
class TemporaryHome {
public:
    TemporaryHome()
    {
        saved_.emplace_back("HOME", qgetenv("HOME"));
        for (char **entry = environ; *entry; ++entry) {
            const QByteArray variable(*entry);
            if (variable.startsWith("XDG_"))
                saved_.emplace_back(variable.left(variable.indexOf('=')), variable.mid(variable.indexOf('=') + 1));
        }
        for (const auto &[name, value] : saved_)
            qunsetenv(name.constData());
        qputenv("HOME", home_.path().toUtf8());
    }
    ~TemporaryHome()
    {
        qunsetenv("HOME");
        for (const auto &[name, value] : saved_)
            qputenv(name.constData(), value);
    }
    QString filePath(const QString &name) const { return home_.filePath(name); }

private:
    QTemporaryDir home_;
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};

// Moves the mouse through the window, as the pointer does, so that widgets see it come and go.
// Two moves, since a move to where the pointer already is reaches nobody.
inline void moveMouse(QWidget *widget, QPoint at)
{
    QWindow *window = widget->window()->windowHandle();
    const QPoint inWindow = widget->mapTo(widget->window(), at);
    QTest::mouseMove(window, inWindow + QPoint(1, 0));
    QTest::mouseMove(window, inWindow);
}

// A point of the widget's own surface, outside its child controls.
inline QPoint bareSpot(QWidget *widget)
{
    for (int y = 2; y < widget->height(); y += 4)
        for (int x = 2; x < widget->width(); x += 4)
            if (!widget->childAt(x, y) && !widget->childAt(x + 1, y))
                return {x, y};
    ADD_FAILURE() << "no bare spot on " << widget->objectName().toStdString();
    return {};
}

// An edition's main window with its about box, shown as at start-up.
template <const metal::Edition &(*editionOf)()>
struct WindowFixture : testing::Test {
    WindowFixture()
    {
        form.setAboutBox(&about);
        form.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    template <class T = QWidget>
    T *find(const QString &name) const
    {
        T *found = form.findChild<T *>(name);
        if (!found)
            ADD_FAILURE() << "no " << name.toStdString();
        return found;
    }
    QAction *action(const QString &name) const { return find<QAction>(name); }
    // The status line's text: the first panel, or the bar's one text in an edition without panels.
    QLabel *infoPanel() const { return find<QLabel>(edition.parts.statusPanels ? "InfoPanel" : "SimpleText"); }
    platform::PageFrame *frame() const { return find<platform::PageFrame>("abcAnimationFrame1"); }
    platform::Page *page(int number) const { return find<platform::Page>(u"abcPage%1"_s.arg(number)); }
    QString activePage() const { return frame()->activePage() ? frame()->activePage()->objectName() : QString(); }
    void waitForFrame() const { QTRY_VERIFY_WITH_TIMEOUT(!frame()->isAnimating(), 2000); }

    // The link list of a category; a closed category makes it on this request, as on its first opening.
    platform::LinkList *linkList(int category) const
    {
        find<platform::ButtonBarPage>(u"abcButtonPage%1"_s.arg(category))->list();
        return find<platform::LinkList>(u"abcButtonList%1"_s.arg(category));
    }

    // The user's way to a link: the tab (in an edition with tabs), the category, the item.
    void clickLink(int tab, int category, int row) const
    {
        if (edition.navigation.tabs) {
            auto *tabs = find<QTabWidget>("PageControl1");
            QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(tab - 1).center());
        }
        auto *categoryPage = find<platform::ButtonBarPage>(u"abcButtonPage%1"_s.arg(category));
        auto *bar = qobject_cast<platform::ButtonBar *>(categoryPage->parentWidget());
        if (bar->activePage() != categoryPage)
            QTest::mouseClick(bar->button(categoryPage), Qt::LeftButton);
        platform::LinkList *list = categoryPage->list();
        list->scrollToItem(list->item(row));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
    }

    const metal::Edition &edition = (startUp(), editionOf());
    metal::TForm5 form{edition};
    metal::TAboutBox about{edition.about};
};

using FormFixture = WindowFixture<metal::stalmera3>;
using EarlierFormFixture = WindowFixture<metal::stalmera>;

} // namespace frametest
