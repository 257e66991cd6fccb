#include "tform5.h"

#include "taboutbox.h"

#include <metal/pages/catalog.h>
#include <platform/boxes.h>
#include <platform/clock.h>
#include <platform/desktop.h>
#include <platform/events.h>
#include <platform/gifbanner.h>
#include <platform/linklabel.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>
#include <platform/statusbar.h>
#include <platform/surface.h>
#include <platform/timetext.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>

namespace metal {

namespace {

const QString NoCalcData = QStringLiteral("Нет данных для расчета.");

// Places in the client area, which is the window without its menu bar.
constexpr QSize ClientSize(592, 459);
constexpr int StatusBarHeight = 19;
constexpr QRect NavigationPlace(8, 8, 201, 425);
constexpr QRect FramePlace(216, 8, 369, 377);
constexpr QRect BannerPlace(216, 392, 369, 41);
constexpr QRect StartPicturePlace(0, 0, 367, 375);
constexpr QPoint ClientLinkPlace(256, 264);
constexpr int InfoPanelWidth = 451;
constexpr int ClockPanelWidth = 140;

QFont windowFont() { return QFont(QStringLiteral("Tahoma"), 8); }
QFont frameFont() { return QFont(QStringLiteral("Arial"), 8); }

} // namespace

TForm5::TForm5(const Edition &edition, QWidget *parent) : QMainWindow(parent), edition_(edition)
{
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(edition_.caption);
    setWindowIcon(QIcon(edition_.iconFile));
    setFont(windowFont());

    createMenu();
    setCentralWidget(createClientArea());
    createStatusLine();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    platform::runHandler([this] { FormCreate(); });
}

TForm5::~TForm5() = default;

void TForm5::setAboutBox(TAboutBox *aboutBox) { aboutBox_ = aboutBox; }

QAction *TForm5::addMenuItem(QMenu *menu, const QString &name, const QString &caption, const QString &hint,
                             Handler handler)
{
    QAction *item = menu->addAction(caption);
    item->setObjectName(name);
    item->setStatusTip(hint);
    if (handler)
        platform::connectHandler(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    return item;
}

void TForm5::createMenu()
{
    QMenu *actions = menuBar()->addMenu(QStringLiteral("Действия"));
    actions->menuAction()->setObjectName(QStringLiteral("N15"));
    addMenuItem(actions, QStringLiteral("N1"), QStringLiteral("Ярлык на рабочий стол"),
                QStringLiteral("Установка иконки программы на рабочий стол"), &TForm5::N1Click);
    addMenuItem(actions, QStringLiteral("N4"), QStringLiteral("Ярлык в стартовое меню"),
                QStringLiteral("Сделать ссылку в стартовом меню..."), &TForm5::N4Click);
    stayOnTopItem_ =
        addMenuItem(actions, QStringLiteral("N5"), QStringLiteral("Установить приоритет"),
                    QStringLiteral("Установить приоритет программы относительно других окон..."), &TForm5::N5Click);
    normalOrderItem_ =
        addMenuItem(actions, QStringLiteral("N7"), QStringLiteral("Снять приоритет"),
                    QStringLiteral("Снятие установки приоритета перед другими окнами..."), &TForm5::N7Click);
    actions->addSeparator()->setObjectName(QStringLiteral("N3"));
    addMenuItem(actions, QStringLiteral("N16"), QStringLiteral("Выход"), QStringLiteral("Выход из программы..."),
                &TForm5::N16Click);

    QMenu *help = menuBar()->addMenu(QStringLiteral("?"));
    help->menuAction()->setObjectName(QStringLiteral("N2"));
    addMenuItem(help, QStringLiteral("N9"), QStringLiteral("Начальная страница программы"), QString(),
                &TForm5::N9Click);
    addMenuItem(help, QStringLiteral("N6"), QStringLiteral("О программе"), QStringLiteral("О программе..."),
                &TForm5::N2Click);
}

QWidget *TForm5::createClientArea()
{
    auto *client = new platform::Surface;
    client->setFixedSize(ClientSize.width(), ClientSize.height() - StatusBarHeight);
    client->onMouseMove.bind([this] { FormMouseMove(); });

    frame_ = new platform::PageFrame(QStringLiteral("abcAnimationFrame1"), client);
    frame_->setGeometry(FramePlace);
    frame_->setFont(frameFont());
    createPages();

    QTabWidget *navigation = createNavigation();
    navigation->setParent(client);
    navigation->setGeometry(NavigationPlace);

    banner_ = new platform::GifBanner(QStringLiteral("RxGIFAnimator2"), edition_.bannerFile, client);
    banner_->setGeometry(BannerPlace);
    banner_->onClick.bind([this] { RxGIFAnimator2Click(); });
    banner_->onMouseMove.bind([this] { RxGIFAnimator2MouseMove(); });
    return client;
}

void TForm5::createPages()
{
    startPage_ = new platform::Page(QStringLiteral("abcPage10"));
    auto *picture = new QLabel(startPage_);
    picture->setObjectName(QStringLiteral("Image1"));
    picture->setGeometry(StartPicturePlace);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(QPixmap(edition_.startPictureFile));
    clientLink_ = new platform::LinkLabel(QStringLiteral("abcURLLabel1"), edition_.clientUrl.toString(),
                                          edition_.clientUrl, startPage_);
    clientLink_->move(ClientLinkPlace);
    clientLink_->hide();
    frame_->addPage(startPage_);

    for (const PageEntry &entry : edition_.pages) {
        CalcPage *page = createPage(entry.number, entry.statusText, *this);
        page->onMouseMove.bind([this, page] { setInfoText(page->statusText()); });
        frame_->addPage(page);
    }
    frame_->setStartPage(startPage_);
}

void TForm5::createStatusLine()
{
    auto *statusBar = new platform::StatusBar(QStringLiteral("StatusBar1"));
    statusBar->setFixedSize(ClientSize.width(), StatusBarHeight);
    infoPanel_ = statusBar->addPanel(QStringLiteral("InfoPanel"), InfoPanelWidth);
    clockPanel_ = statusBar->addPanel(QStringLiteral("ClockPanel"), ClockPanelWidth, Qt::AlignHCenter);
    infoPanel_->setText(edition_.welcomeStatus);
    setStatusBar(statusBar);
    statusBar->showHintsOf(this);

    clock_ = platform::startClock(this, [this] { Timer1Timer(); });
}

void TForm5::setInfoText(const QString &text) { infoPanel_->setText(text); }

void TForm5::showNoDataWarning() { platform::messageBoxes().showWarning(edition_.warningTitle, NoCalcData); }

void TForm5::ShowPage(platform::Page *page) { frame_->setActivePage(page); }

void TForm5::closeEvent(QCloseEvent *event)
{
    platform::runHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TForm5::FormCreate()
{
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    normalOrderItem_->setEnabled(false);
    banner_->setAnimate(true);
}

void TForm5::FormClose() { banner_->setAnimate(false); }

void TForm5::FormMouseMove() { setInfoText(edition_.windowStatus); }

void TForm5::NavItemClick(const platform::LinkList *list)
{
    if (auto *page = qobject_cast<platform::Page *>(list->link(list->clickedItem())))
        ShowPage(page);
    setInfoText(QString());
}

void TForm5::N1Click()
{
    CreateShortcut(QStandardPaths::writableLocation(QStandardPaths::DesktopLocation), edition_.desktopShortcut);
}

void TForm5::N4Click()
{
    CreateShortcut(QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation), edition_.menuShortcut);
}

void TForm5::CreateShortcut(const QString &folder, const QString &name)
{
    platform::desktop().writeShortcut({folder, name + QStringLiteral(".desktop"), name, edition_.shortcutComment,
                                       QCoreApplication::applicationFilePath()});
}

void TForm5::N5Click() { setStayOnTop(true); }

void TForm5::N7Click() { setStayOnTop(false); }

void TForm5::setStayOnTop(bool onTop)
{
    // A window changing its flags is hidden; it comes back as it was.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown)
        show();
    stayOnTopItem_->setEnabled(!onTop);
    normalOrderItem_->setEnabled(onTop);
}

void TForm5::N16Click() { close(); }

void TForm5::N2Click()
{
    if (!aboutBox_)
        return;
    // Kept above this window, which may be staying on top of all others.
    aboutBox_->winId();
    aboutBox_->windowHandle()->setTransientParent(windowHandle());
    aboutBox_->exec();
}

void TForm5::N9Click() { ShowPage(startPage_); }

void TForm5::RxGIFAnimator2Click() { clientLink_->click(); }

void TForm5::RxGIFAnimator2MouseMove() { setInfoText(edition_.bannerStatus); }

void TForm5::Timer1Timer() { clockPanel_->setText(platform::clockText(platform::longTimeText(QTime::currentTime()))); }

} // namespace metal
