/*
 * Builds the main window: a tree of works, a tool bar, a stack of work pages made on demand, a
 * history pane, a menu and a status bar with an info panel and a clock panel. The Nodes table lies
 * behind the tree: a selected node's flat index picks its text, its page and, where set, a section
 * title or a brickwork wall. The tree, the tool buttons and the menu items call handlers that
 * switch pages through page(), move the selection or append to history_. The history is saved on
 * request and on close, named and noted from the last clock reading.
 */
#include "form1.h"

#include "brickwork_page.h"
#include "foundations_page.h"
#include "gates_page.h"
#include "grass_page.h"
#include "history_pane.h"
#include "home_page.h"
#include "painting_page.h"
#include "tiles_page.h"
#include "underlayers_page.h"
#include "window_font.h"

#include <platform/boxes.h>
#include <platform/captions.h>
#include <platform/clock.h>
#include <platform/desktop.h>
#include <platform/errors.h>
#include <platform/events.h>
#include <platform/pictures.h>
#include <platform/statusbar.h>
#include <platform/timetext.h>
#include <platform/treeview.h>

#include <QCloseEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStackedWidget>
#include <QToolBar>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

namespace construction {

namespace {

// One node of the tree of works, in flat-index order.
struct WorkNode {
    // Every parent index names an earlier entry, so a root exists before buildTree adds its
    // children.
    int parent; // flat index of the root above, -1 for a root
    const char16_t *text;
    Work page;
    const char16_t *section; // the title the section page shows
    // -1 where the node chooses no wall; 0 to 3 index BrickworkWalls.
    int wall;                // the brickwork wall the node chooses
    bool markedWhenSelected; // shows the selected-node image while selected
};

// buildTree adds the nodes in this order, and the handlers index this array with the tree's
// selected index, so reordering either misroutes the nodes.
constexpr WorkNode Nodes[] = {
    {-1, u"Главная страница", Work::Home, nullptr, -1, true},
    {-1, u"Конструкции из кирпича", Work::Section, u"Конструкции из кирпича", -1, true},
    {1, u"Кирпичная кладка 1,0 кирпич (240 мм.)", Work::Brickwork, nullptr, 0, true},
    {1, u"Кирпичная кладка 1,5 кирпича (360 мм.)", Work::Brickwork, nullptr, 1, true},
    {1, u"Кирпичная кладка 2,0 кирпича  (480 мм.)", Work::Brickwork, nullptr, 2, true},
    {1, u"Кирпичная кладка 2,5 кирпича  (600 мм.)", Work::Brickwork, nullptr, 3, true},
    {-1, u"Конструкции монолитные", Work::Section, u"Конструкции монолитные", -1, true},
    {6, u"Фундаменты под здания и сооружения", Work::Foundations, nullptr, -1, true},
    {-1, u"Конструкции из дерева", Work::Section, u"Конструкции из дерева", -1, true},
    {8, u"Устройство ворот", Work::Gates, nullptr, -1, true},
    {-1, u"Конструкции из металла", Work::Section, u"Конструкции из металла", -1, true},
    {10, u"Окраска поверхности (сурик)", Work::Painting, nullptr, -1, true},
    {-1, u"Полы", Work::Section, u"Полы", -1, false},
    {12, u"Устройство подстилающих слоев", Work::Underlayers, nullptr, -1, true},
    {-1, u"Наружние покрытия", Work::Section, u"Наружные покрытия", -1, true},
    {14, u"Расчет тротуарной плитки", Work::Tiles, nullptr, -1, true},
    {-1, u"Благоустройство", Work::Section, u"Благоустройство", -1, true},
    {16, u"Посев многолетних трав", Work::Grass, nullptr, -1, true},
    {-1, u"О программе", Work::Home, nullptr, -1, true},
};
// Bounds the moves of moveSelection.
constexpr int NodeCount = int(std::size(Nodes));

const QUrl ShopAddress(u"https://shop.example.org/"_s);

// Loads an image from the program's resources under the construction prefix.
QIcon picture(const char *file) { return platform::icon(u":/construction/"_s + QLatin1String(file)); }

} // namespace

TForm1::TForm1()
{
    setObjectName(u"Form1"_s);
    setWindowTitle(u"Кладомер 3"_s);
    setWindowIcon(picture("icon.png"));
    setFont(windowFont());

    auto *client = new QWidget(this);
    setCentralWidget(client);
    buildTree(client); // first in the tab order
    buildToolBar(client);

    // Fixed geometry beside the tree, which ends at x 297.
    pages_ = new QStackedWidget(client);
    pages_->setObjectName(u"PageControl1"_s);
    pages_->setGeometry(304, 56, 337, 537);
    (new HistoryPane(history_, client))->setGeometry(8, 600, 633, 49);
    // Makes the home page at start; every other page waits for its first showing.
    pages_->setCurrentWidget(page(Work::Home));

    buildMenu();

    auto *statusBar = new platform::StatusBar(u"StatusBar1"_s, this); // measured in the window's font
    statusBar->setFixedHeight(19);
    // The info panel is 500 wide, and the clock panel takes whatever width is left.
    infoPanel_ = statusBar->addPanel(u"InfoPanel"_s, 500);
    clockPanel_ = statusBar->addFillingPanel(u"ClockPanel"_s);
    setStatusBar(statusBar);
    infoPanel_->setText(u"Добро пожаловать в программу \"Кладомер\"!"_s);

    // The history saves name their file after the date from the start; the clock panel shows the
    // time from the first tick on.
    readClock();
    // Each tick reads the clock again and updates the clock panel.
    platform::startClock(this, [this] { Timer1Timer(); });

    // The height adds the menu bar so that the client area stays 650 by 671: with a 21-pixel menu
    // bar the window is 692 high.
    resize(650, 671 + menuBar()->sizeHint().height());
    // Centred only when the window has a screen; otherwise it keeps its default position.
    if (QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
}

// A work's page, made on its first showing: a run that never opens a work does not pay for its page.
// Made inside the page area, so that it is laid out in the window's font; its controls follow the
// history pane in the tab order, as they did when every page was made at start.
QWidget *TForm1::page(Work work)
{
    // A reference into workPages_, indexed by the Work value, so the assignment below caches the
    // page.
    QWidget *&page = workPages_[std::size_t(work)];
    if (!page) {
        switch (work) {
            case Work::Home: page = new HomePage(pages_); break;
            case Work::Section: page = new SectionPage(pages_); break;
            case Work::Brickwork: page = new BrickworkPage(history_, pages_); break;
            case Work::Foundations: page = new FoundationsPage(history_, pages_); break;
            case Work::Gates: page = new GatesPage(history_, pages_); break;
            case Work::Painting: page = new PaintingPage(history_, pages_); break;
            case Work::Underlayers: page = new UnderlayersPage(history_, pages_); break;
            case Work::Tiles: page = new TilesPage(history_, pages_); break;
            case Work::Grass: page = new GrassPage(pages_); break;
        }
        // Captions are lined up once, before the page joins the stack.
        platform::lineUpCaptions(page);
        pages_->addWidget(page);
    }
    return page;
}

void TForm1::buildTree(QWidget *client)
{
    tree_ = new platform::TreeView(u"TreeView1"_s, client);
    tree_->setGeometry(8, 56, 289, 529);
    tree_->setFrameShape(QFrame::NoFrame);
    tree_->setBorderWidth(8);
    tree_->setIndentation(19);
    tree_->setIconSize(QSize(16, 16));
    tree_->setAutoExpand(true);
    const QPixmap node = platform::picture(u":/construction/node.png"_s);
    const QPixmap selectedNode = platform::picture(u":/construction/node_selected.png"_s);
    // Each node gets the plain image, and in selected mode the marked image where the table asks
    // for it.
    for (const WorkNode &work : Nodes) {
        QIcon icon(node);
        icon.addPixmap(work.markedWhenSelected ? selectedNode : node, QIcon::Selected);
        tree_->addNode(QString::fromUtf16(work.text), work.parent)->setIcon(0, icon);
    }
    // A change of selection switches pages; only a click also writes the choice to the history.
    tree_->onChange.bind([this] { TreeView1Change(); });
    tree_->onClick.bind([this] { TreeView1Click(); });
}

void TForm1::buildToolBar(QWidget *client)
{
    auto *bar = new QToolBar(client);
    bar->setObjectName(u"ToolBar1"_s);
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setGeometry(0, 0, 650, 47);

    // An 8-pixel spacer before the first button.
    auto *separator = new QWidget(bar);
    separator->setObjectName(u"ToolButton2"_s);
    separator->setFixedWidth(8);
    bar->addWidget(separator);

    struct ToolButton {
        const char *name;
        const char16_t *caption;
        const char *image;
        const char16_t *hint;
        void (TForm1::*handler)();
    };
    const ToolButton buttons[] = {
        {"ToolButton16", u"Выход", "exit.png", nullptr, &TForm1::ToolButton16Click},
        {"ToolButton1", u"Главная", "home.png", nullptr, &TForm1::ToolButton1Click},
        {"ToolButton8", u"Назад", "back.png", nullptr, &TForm1::ToolButton8Click},
        {"ToolButton9", u"Вперед", "forward.png", nullptr, &TForm1::ToolButton9Click},
        {"ToolButton4", u"История", "history.png", u"Сохранить историю расчетов", &TForm1::ToolButton4Click},
        {"ToolButton5", u"ГОСТы", "standards.png", u"Посетить магазин", &TForm1::ToolButton5Click},
    };
    for (const ToolButton &item : buttons) {
        auto *button = new QToolButton(bar);
        button->setObjectName(QString::fromLatin1(item.name));
        button->setText(QString::fromUtf16(item.caption));
        button->setIcon(picture(item.image));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setAutoRaise(true);
        button->setFixedSize(52, 45);
        // NoFocus leaves the keyboard focus where it was when a button is pressed.
        button->setFocusPolicy(Qt::NoFocus);
        button->setCursor(Qt::PointingHandCursor);
        if (item.hint)
            button->setToolTip(QString::fromUtf16(item.hint));
        // The member pointer is captured by value, so each button calls its own handler.
        platform::connectHandler(button, &QToolButton::clicked, this,
                                 [this, handler = item.handler] { (this->*handler)(); });
        bar->addWidget(button);
    }
}

void TForm1::buildMenu()
{
    auto addItem = [this](QMenu *menu, const char *name, const QString &text, const char *image,
                          void (TForm1::*handler)()) {
        QAction *action = menu->addAction(picture(image), text);
        action->setObjectName(QString::fromLatin1(name));
        platform::connectHandler(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    QMenu *actions = menuBar()->addMenu(u"Действия"_s);
    actions->setObjectName(u"N1"_s);
    // Menu items reuse the tool buttons' handlers, so both paths behave the same.
    addItem(actions, "N6", u"Выход из программы"_s, "exit.png", &TForm1::ToolButton16Click);
    QMenu *control = menuBar()->addMenu(u"Управление"_s);
    control->setObjectName(u"N2"_s);
    addItem(control, "N7", u"&Вперед"_s, "forward.png", &TForm1::ToolButton9Click);
    addItem(control, "N8", u"&Назад"_s, "back.png", &TForm1::ToolButton8Click);
    QMenu *help = menuBar()->addMenu(u"?"_s);
    help->setObjectName(u"N10"_s);
    addItem(help, "N13", u"Домашняя страница"_s, "home.png", &TForm1::ToolButton1Click);
}

// Returns false when nothing is selected. For node 3 it sets wall 1 on the brickwork page and then
// shows that page; section nodes set the title first. Both pages are single instances shared by
// all their nodes, so they are set up before each switch.
bool TForm1::showSelectedNode()
{
    const int index = tree_->selectedIndex();
    if (index < 0)
        return false;
    const WorkNode &node = Nodes[index];
    infoPanel_->setText(u"Текущий расчет: "_s + QString::fromUtf16(node.text));
    if (node.section)
        static_cast<SectionPage *>(page(Work::Section))->setTitle(QString::fromUtf16(node.section));
    if (node.wall >= 0)
        static_cast<BrickworkPage *>(page(Work::Brickwork))->chooseWall(node.wall);
    pages_->setCurrentWidget(page(node.page));
    return true;
}

void TForm1::TreeView1Change() { showSelectedNode(); }

void TForm1::TreeView1Click()
{
    // Logged only when a node is selected, so a click with no selection writes nothing.
    if (showSelectedNode())
        history_.append(choiceLine(QString::fromUtf16(Nodes[tree_->selectedIndex()].text)));
}

void TForm1::ToolButton1Click() { pages_->setCurrentWidget(page(Work::Home)); }

void TForm1::ToolButton8Click() { moveSelection(-1); }

void TForm1::ToolButton9Click() { moveSelection(+1); }

// Moves through the nodes in flat-index order, collapsed branches included; at either end the
// selection stays and the move is still logged.
void TForm1::moveSelection(int step)
{
    const int index = tree_->selectedIndex();
    if (index < 0)
        return;
    // Out-of-range moves keep the selection: from index 18, a step of +1 gives 19, which is not
    // below NodeCount, so node 18 stays and is logged again.
    if (index + step >= 0 && index + step < NodeCount)
        tree_->select(index + step);
    tree_->setFocus();
    history_.append(u"Перемещение: "_s + QString::fromUtf16(Nodes[tree_->selectedIndex()].text));
}

// The close runs the window's close handler, which has to start from the event loop on its own.
void TForm1::ToolButton16Click() { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); }

void TForm1::ToolButton5Click() { platform::desktop().openUrl(ShopAddress); }

void TForm1::readClock()
{
    // Both texts are read together, so the date in file names and the time in notes come from one
    // reading.
    currentTimeText_ = platform::longTimeText(QTime::currentTime());
    currentDateText_ = platform::shortDateText(QDate::currentDate());
}

void TForm1::Timer1Timer()
{
    readClock();
    // The time is read first, so the panel shows this tick's time.
    clockPanel_->setText(platform::clockText(currentTimeText_));
}

void TForm1::ToolButton4Click()
{
    // The file is named after the date from the last clock reading, taken at start or at a tick.
    const QString file = datedHistoryFileName(currentDateText_);
    const QString failure = history_.save(
        file, saveNote(u"Сохранение по запросу.История расчетов сохранена."_s, currentDateText_, currentTimeText_));
    // An empty text means success; a failure is thrown, so no "file created" line is appended.
    if (!failure.isEmpty())
        throw platform::Error(failure);
    history_.append(u"Файл создан и сохранен в папке "_s + file);
}

// Saves the history and says whether the window may close. A failed save keeps the window open,
// and with it the history, unless the user chooses to leave without it.
bool TForm1::FormClose()
{
    // Closing always saves to the fixed HistoryFileName, not to a dated one.
    const QString failure = history_.save(
        HistoryFileName, saveNote(u"Текущая история расчетов сохранена."_s, currentDateText_, currentTimeText_));
    if (failure.isEmpty())
        return true;
    // Yes accepts the close and loses the history; no keeps the window open.
    return platform::messageBoxes().askYesNo(ApplicationTitle,
                                             platform::errorBoxText(failure)
                                                 + u"\nОкно не закрыто: история расчетов не потеряна.\n\n"
                                                   "Закрыть программу без сохранения истории расчетов?"_s);
}

// Accepting the event closes the window; ignoring it keeps the window and the history.
void TForm1::closeEvent(QCloseEvent *event) { event->setAccepted(FormClose()); }

} // namespace construction
