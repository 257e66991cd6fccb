#include "tform5.h"

#include <platform/buttonbar.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>
#include <platform/sidetabs.h>

#include <QTabWidget>

namespace metal {

namespace {

QFont linkFont() { return QFont(QStringLiteral("Arial"), 8); }

} // namespace

// The navigation column: one tab per product group, one bar of categories per tab, one list of
// links to calculator pages per category.
QTabWidget *TForm5::createNavigation()
{
    auto *tabs = new platform::SideTabs(QStringLiteral("PageControl1"));
    int tabNumber = 0;
    for (const NavTab &tab : edition_.navigation) {
        ++tabNumber;
        auto *sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(tabNumber));
        if (!tab.fontFamily.isEmpty())
            sheet->setFont(QFont(tab.fontFamily, 8));
        auto *bar = new platform::ButtonBar(QStringLiteral("abcButtonBar%1").arg(tabNumber), sheet);
        bar->setGeometry(tab.barGeometry);
        for (const NavCategory &category : tab.categories) {
            auto *list = new platform::LinkList(QStringLiteral("abcButtonList%1").arg(category.number));
            list->setFont(linkFont());
            list->setKeepSelected(category.keepSelected);
            list->setItemColor(category.itemColor);
            for (const NavItem &item : category.items)
                list->addLink(item.caption,
                              frame_->findChild<platform::Page *>(QStringLiteral("abcPage%1").arg(item.page),
                                                                  Qt::FindDirectChildrenOnly));
            list->onClickItem.bind([this, list] { NavItemClick(list); });
            auto *page = new platform::ButtonBarPage(QStringLiteral("abcButtonPage%1").arg(category.number),
                                                     category.caption, list);
            bar->addPage(page);
            if (category.number == tab.openCategory)
                bar->setActivePage(page);
        }
        tabs->addTab(sheet, tab.caption);
    }
    return tabs;
}

} // namespace metal
