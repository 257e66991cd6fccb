/*
 * Turns an Edition into the running main window. The constructor builds the menu, the client area
 * (page frame, pages, navigation and optional banner and exit button) and the status line. It then
 * fixes the window to its layout's size and centres it. Menu actions and widget callbacks lead
 * into handler methods. These share the page frame, the info panel that mouse moves write to, and
 * the two stay-on-top menu items, whose enabled states always alternate. The about box and dialogs
 * are made on first use and kept for the window's lifetime.
 */
#include "tform5.h"

#include "taboutbox.h"

#include <metal/pattern/pattern_page.h>
#include <platform/boxes.h>
#include <platform/button.h>
#include <platform/clock.h>
#include <platform/desktop.h>
#include <platform/events.h>
#include <platform/fonts.h>
#include <platform/gifbanner.h>
#include <platform/linklabel.h>
#include <platform/linklist.h>
#include <platform/pageframe.h>
#include <platform/pictures.h>
#include <platform/statusbar.h>
#include <platform/surface.h>
#include <platform/timetext.h>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QStandardPaths>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace metal {

namespace {

const QString NoCalcData = u"Нет данных для расчета."_s;
const QString ExitCaption = u"Выход"_s;
const QString ExitHint = u"Выход из программы"_s;

// Taken from the edition's client height so the surface and the status line together fill it. For
// example, 533x459 gives a 533x440 surface over a 533x19 bar.
constexpr int StatusBarHeight = 19;
constexpr QPoint ClientLinkPlace(256, 264);
constexpr int InfoPanelWidth = 451;
// Used only when the edition has status panels. The clock panel also needs the clock part.
constexpr int ClockPanelWidth = 140;

QFont windowFont() { return platform::font(u"Tahoma"_s, 8); }

} // namespace

TForm5::TForm5(const Edition &edition, QWidget *parent) : QMainWindow(parent), edition_(edition)
{
    setObjectName(u"Form5"_s);
    setWindowTitle(edition_.caption);
    setWindowIcon(platform::icon(edition_.iconFile));
    setFont(windowFont());

    createMenu();
    setCentralWidget(createClientArea());
    createStatusLine();
    // The window takes its layout's size and cannot be resized. activate computes that size now,
    // so rect() is right for centring.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    layout()->activate();
    // Puts the window's centre on the centre of the screen's available area. The move is skipped
    // when no screen is known.
    if (const QScreen *screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    platform::runHandler([this] { FormCreate(); });
}

TForm5::~TForm5() = default;

void TForm5::setAboutBox(TAboutBox *aboutBox) { aboutBox_ = aboutBox; }

void TForm5::createMenu()
{
    // Separator has no entry, so value() yields a null member pointer and no handler is connected.
    const QHash<Command, void (TForm5::*)()> handlers = {
        {Command::DesktopShortcut, &TForm5::N1Click}, {Command::MenuShortcut, &TForm5::N4Click},
        {Command::StayOnTop, &TForm5::N5Click},       {Command::NormalOrder, &TForm5::N7Click},
        {Command::Exit, &TForm5::N16Click},           {Command::StartPage, &TForm5::N9Click},
        {Command::About, &TForm5::N2Click},
    };
    for (const Menu &menu : edition_.menu) {
        QMenu *items = menuBar()->addMenu(menu.caption);
        items->menuAction()->setObjectName(menu.name);
        for (const MenuItem &entry : menu.items) {
            QAction *item =
                entry.command == Command::Separator ? items->addSeparator() : items->addAction(entry.caption);
            item->setObjectName(entry.name);
            item->setStatusTip(entry.hint);
            if (const auto handler = handlers.value(entry.command))
                platform::connectHandler(item, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
            // FormCreate and setStayOnTop use both pointers, so an edition's menu must contain a
            // StayOnTop and a NormalOrder item.
            if (entry.command == Command::StayOnTop)
                stayOnTopItem_ = item;
            if (entry.command == Command::NormalOrder)
                normalOrderItem_ = item;
        }
    }
}

QWidget *TForm5::createClientArea()
{
    const FrameGeometry &at = edition_.geometry;
    auto *client = new platform::Surface(this); // in the window, so that its controls are measured in its font
    client->setFixedSize(at.client.width(), at.client.height() - StatusBarHeight);
    // The bare-window status text is followed only when the edition gives one.
    if (!edition_.windowStatus.isEmpty())
        client->onMouseMove.bind([this] { FormMouseMove(); });

    frame_ = new platform::PageFrame(u"abcAnimationFrame1"_s, client);
    frame_->setGeometry(at.pageFrame);
    if (!at.pageFontFamily.isEmpty())
        frame_->setFont(platform::font(at.pageFontFamily, 8));
    createStartPage();
    createPages();

    createNavigation(client)->setGeometry(at.navigation);

    if (edition_.parts.banner) {
        banner_ = new platform::GifBanner(u"RxGIFAnimator2"_s, edition_.bannerFile, client);
        banner_->setGeometry(at.banner);
        banner_->onClick.bind([this] { RxGIFAnimator2Click(); });
        banner_->onMouseMove.bind([this] { RxGIFAnimator2MouseMove(); });
    }
    if (edition_.parts.exitButton) {
        auto *exit = new platform::Button(u"BUButton1"_s, ExitCaption, client);
        exit->setGeometry(at.exitButton);
        exit->setToolTip(ExitHint);
        exit->setStatusTip(ExitHint);
        exit->onClick.bind([this] { BUButton1Click(); });
    }
    return client;
}

void TForm5::createStartPage()
{
    startPage_ = new platform::Page(u"abcPage10"_s);
    frame_->addPage(startPage_); // first, so that its labels are measured in the pages' font
    for (const StartItem &item : edition_.startPage) {
        auto *label = new QLabel(startPage_);
        label->setObjectName(item.name);
        label->setAlignment(Qt::AlignCenter);
        if (item.picture.isEmpty())
            label->setText(item.text);
        else
            label->setPixmap(platform::picture(item.picture));
        const QSize natural = label->sizeHint();
        // A place with a size overrides the label's natural size; an empty place keeps only its
        // top-left corner.
        label->setGeometry(QRect(item.place.topLeft(), item.place.isEmpty() ? natural : item.place.size()));
    }
    if (edition_.parts.banner) {
        // Kept hidden. The banner click opens it, and the banner exists under the same condition.
        clientLink_ =
            new platform::LinkLabel(u"abcURLLabel1"_s, edition_.clientUrl.toString(), edition_.clientUrl, startPage_);
        clientLink_->move(ClientLinkPlace);
        clientLink_->hide();
    }
}

void TForm5::createPages()
{
    for (const PageEntry &entry : edition_.pages) {
        PatternPage *page = createPage(entry, edition_.units, *this, frame_);
        // Every page's mouse move shows that page's status text in the info panel.
        page->onMouseMove.bind([this, page] { setInfoText(page->statusText()); });
        frame_->addPage(page);
        pages_ << page;
    }
    // Set after all pages are added, with the start page that createStartPage added first.
    frame_->setStartPage(startPage_);
}

void TForm5::createStatusLine()
{
    auto *statusBar = new platform::StatusBar(u"StatusBar1"_s, this); // measured in the window's font
    statusBar->setFixedSize(edition_.geometry.client.width(), StatusBarHeight);
    if (edition_.parts.statusPanels) {
        // For example, 451 pixels of info text and 140 of clock fit the 533-wide bar only partly.
        // The bar lays out what fits.
        infoPanel_ = statusBar->addPanel(u"InfoPanel"_s, InfoPanelWidth);
        if (edition_.parts.clock)
            clockPanel_ = statusBar->addPanel(u"ClockPanel"_s, ClockPanelWidth, Qt::AlignHCenter);
    } else {
        // A bar without panels shows its one text across its whole width.
        infoPanel_ = statusBar->addFillingPanel(u"SimpleText"_s);
        // The single text spans the bar without a panel frame.
        infoPanel_->setFrameStyle(QFrame::NoFrame);
    }
    infoPanel_->setText(edition_.welcomeStatus);
    setStatusBar(statusBar);
    statusBar->showHintsOf(this);

    if (edition_.parts.clock)
        platform::startClock(this, [this] { Timer1Timer(); });
}

void TForm5::setInfoText(const QString &text) { infoPanel_->setText(text); }

void TForm5::showNoDataWarning() { platform::messageBoxes().showWarning(edition_.warningTitle, NoCalcData); }

// A linear search that returns null when no page was built by that builder.
PatternPage *TForm5::pageBuiltBy(PageBuilder build) const
{
    for (PatternPage *page : pages_) {
        if (page->builder() == build)
            return page;
    }
    return nullptr;
}

void TForm5::showDialog(DialogMaker make)
{
    // The first call for a maker inserts an empty pointer and fills it. Later calls reuse the same
    // dialog, so its state carries over between showings.
    std::unique_ptr<QDialog> &dialog = dialogs_[make];
    if (!dialog)
        dialog = make();
    dialog->exec();
}

void TForm5::ShowPage(platform::Page *page) { frame_->setActivePage(page); }

void TForm5::closeEvent(QCloseEvent *event)
{
    // The banner stops before the base class accepts the close.
    platform::runHandler([this] { FormClose(); });
    QMainWindow::closeEvent(event);
}

void TForm5::FormCreate()
{
    // Leaves out the maximise button. The window starts in normal order, so its menu item starts
    // disabled.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    normalOrderItem_->setEnabled(false);
    if (banner_)
        banner_->setAnimate(true);
}

void TForm5::FormClose()
{
    if (banner_)
        banner_->setAnimate(false);
}

void TForm5::FormMouseMove() { setInfoText(edition_.windowStatus); }

void TForm5::NavItemClick(const platform::LinkList *list)
{
    // Links that are not pages open nothing, but the status text is cleared all the same.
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
    // Writes "<name>.desktop" in the folder, pointing at the running executable, with the
    // edition's comment.
    platform::desktop().writeShortcut(
        {folder, name + u".desktop"_s, name, edition_.shortcutComment, QCoreApplication::applicationFilePath()});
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
    // Only the item that would change the state stays enabled.
    stayOnTopItem_->setEnabled(!onTop);
    normalOrderItem_->setEnabled(onTop);
}

void TForm5::N16Click() { close(); }

void TForm5::BUButton1Click() { close(); }

void TForm5::N2Click()
{
    // An about box given through setAboutBox is used as is. Otherwise one is made once and owned
    // by madeAboutBox_.
    if (!aboutBox_) {
        madeAboutBox_ = std::make_unique<TAboutBox>(edition_.about);
        aboutBox_ = madeAboutBox_.get();
    }
    // Kept above this window, which may be staying on top of all others.
    aboutBox_->winId();
    // The winId call above creates the native window, so windowHandle() is not null here.
    aboutBox_->windowHandle()->setTransientParent(windowHandle());
    aboutBox_->exec();
}

void TForm5::N9Click() { ShowPage(startPage_); }

void TForm5::RxGIFAnimator2Click() { clientLink_->click(); }

void TForm5::RxGIFAnimator2MouseMove() { setInfoText(edition_.bannerStatus); }

// Runs on each clock tick and writes the current time in long form.
void TForm5::Timer1Timer() { clockPanel_->setText(platform::clockText(platform::longTimeText(QTime::currentTime()))); }

} // namespace metal
