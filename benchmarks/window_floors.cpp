/*
 * Builds the floor windows. Plain Qt widgets are placed at the geometry that the edition or fixed
 * numbers give, inside a client widget that BareWindow takes as its central widget.
 * metalWindowFloor reads the edition's navigation and parts to decide what to place,
 * categoryColumn fills one bar's column, and the font is set last on the finished window.
 */
#include "window_floors.h"

#include "bare_window.h"

#include <construction/window_font.h>
#include <metal/frame/edition.h>
#include <platform/fonts.h>
#include <platform/sidetabs.h>

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace bench {

namespace {

// A push button per category, the open category's links listed under its button.
QWidget *categoryColumn(const metal::NavBar &bar, QWidget *parent)
{
    auto *column = new QWidget(parent);
    column->setGeometry(bar.geometry);
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    for (const metal::NavCategory &category : bar.categories) {
        layout->addWidget(new QPushButton(category.caption));
        // Only the open category gets its list of links; the others are buttons alone.
        if (category.number != bar.openCategory)
            continue;
        auto *links = new QListWidget;
        links->setWordWrap(true);
        for (const metal::NavItem &item : category.items)
            links->addItem(item.caption);
        // Stretch 1 gives the list all the column height the buttons leave.
        layout->addWidget(links, 1);
    }
    return column;
}

} // namespace

std::unique_ptr<QWidget> metalWindowFloor(const metal::Edition &edition)
{
    const metal::FrameGeometry &at = edition.geometry;
    auto *client = new QWidget;
    const QList<metal::NavBar> &bars = edition.navigation.bars;
    if (edition.navigation.tabs) {
        auto *tabs = new platform::SideTabs({}, client); // the program's: all four tabs fit only so tightly
        tabs->setGeometry(at.navigation);
        for (const metal::NavBar &bar : bars) {
            auto *sheet = new QWidget;
            // Only the first bar's sheet gets a column; the other sheets stay empty widgets.
            if (&bar == &bars.front())
                categoryColumn(bar, sheet);
            tabs->addTab(sheet, bar.caption);
        }
    } else {
        // Without tabs only the first bar is shown, so the bars must hold at least one bar.
        categoryColumn(bars.front(), client);
    }
    if (edition.parts.exitButton)
        (new QPushButton(u"Выход"_s, client))->setGeometry(at.exitButton);
    auto window = std::make_unique<BareWindow>(client, at.client);
    // Set on the finished window, the font reaches every child widget that does not set its own.
    window->setFont(platform::font(u"Tahoma"_s, 8));
    return window;
}

// In the places of the window's tool bar, tree and history pane.
std::unique_ptr<QWidget> kladomer3WindowFloor()
{
    auto *client = new QWidget;
    auto *tools = new QToolBar(client);
    tools->setGeometry(0, 0, 650, 47);
    for (int button = 1; button <= 6; ++button)
        tools->addAction(u"Кнопка %1"_s.arg(button));
    auto *tree = new QTreeWidget(client);
    tree->setGeometry(8, 56, 289, 529);
    tree->setHeaderHidden(true);
    for (int node = 1; node <= 9; ++node) {
        auto *root = new QTreeWidgetItem(tree, {u"Раздел %1"_s.arg(node)});
        // Nodes 2 to 8 each get one child, which stays folded: seven branches among nine roots.
        if (node > 1 && node < 9)
            new QTreeWidgetItem(root, {u"Работа %1"_s.arg(node)});
    }
    (new QPlainTextEdit(u"Выбрано:  Главная страница"_s, client))->setGeometry(8, 600, 633, 49);
    // 650 by 671 is the client size that TForm1 also resizes itself to below its menu bar.
    auto window = std::make_unique<BareWindow>(client, QSize(650, 671));
    window->setFont(construction::windowFont());
    return window;
}

} // namespace bench
