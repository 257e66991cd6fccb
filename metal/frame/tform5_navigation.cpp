#include "tform5.h"

#include <platform/buttonbar.h>
#include <platform/fonts.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>
#include <platform/sidetabs.h>

using namespace Qt::Literals::StringLiterals;

namespace metal {

// The navigation column: one bar of categories, or one tab per product group with a bar each; one
// list of links to calculator pages per category, made on the category's first showing.
QWidget *TForm5::createNavigation(QWidget *parent)
{
    const Navigation &navigation = edition_.navigation;
    if (!navigation.tabs)
        return createBar(navigation.bars.front(), u"abcButtonBar1"_s, parent);
    // Made in its place, so that the tabs are measured in the window's font only.
    auto *tabs = new platform::SideTabs(u"PageControl1"_s, parent);
    int tabNumber = 0;
    for (const NavBar &bar : navigation.bars) {
        ++tabNumber;
        auto *sheet = new QWidget;
        sheet->setObjectName(u"TabSheet%1"_s.arg(tabNumber));
        if (!bar.fontFamily.isEmpty())
            sheet->setFont(platform::font(bar.fontFamily, 8));
        createBar(bar, u"abcButtonBar%1"_s.arg(tabNumber), sheet);
        tabs->addTab(sheet, bar.caption);
    }
    return tabs;
}

platform::ButtonBar *TForm5::createBar(const NavBar &bar, const QString &name, QWidget *parent)
{
    auto *buttons = new platform::ButtonBar(name, parent);
    buttons->setGeometry(bar.geometry);
    for (const NavCategory &category : bar.categories) {
        auto *page = new platform::ButtonBarPage(u"abcButtonPage%1"_s.arg(category.number), category.caption,
                                                 [this, &category] { return createLinks(category); });
        buttons->addPage(page);
        if (category.number == bar.openCategory)
            buttons->setActivePage(page);
    }
    return buttons;
}

// A category's links, each to the page of its number.
platform::LinkList *TForm5::createLinks(const NavCategory &category)
{
    auto *list = new platform::LinkList(u"abcButtonList%1"_s.arg(category.number));
    list->setFont(platform::font(category.fontFamily, 8));
    list->setKeepSelected(category.keepSelected);
    list->setLook(category.look);
    for (const NavItem &item : category.items)
        list->addLink(item.caption,
                      frame_->findChild<platform::Page *>(u"abcPage%1"_s.arg(item.page), Qt::FindDirectChildrenOnly));
    list->onClickItem.bind([this, list] { NavItemClick(list); });
    return list;
}

} // namespace metal
