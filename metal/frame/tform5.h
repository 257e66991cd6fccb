#pragma once

#include "edition.h"

#include <metal/pattern/page_host.h>

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

class QAction;
class QLabel;

namespace platform {
class ButtonBar;
class GifBanner;
class LinkLabel;
class LinkList;
class Page;
class PageFrame;
} // namespace platform

namespace metal {

class TAboutBox;

// The metal calculator's main window: the navigation column on the left, the page frame with the
// start page and the calculator pages, the banner, the status line with its clock, and the menu.
class TForm5 : public QMainWindow, public PageHost {
    Q_OBJECT
public:
    explicit TForm5(const Edition &edition, QWidget *parent = nullptr);
    ~TForm5() override;

    // The box that the menu's "about" item shows. Without one, the item makes the edition's box on
    // its first use: a box that may never be shown costs nothing at start.
    void setAboutBox(TAboutBox *aboutBox);

    void setInfoText(const QString &text) override;
    void showNoDataWarning() override;
    PatternPage *pageBuiltBy(PageBuilder build) const override;
    void showDialog(DialogMaker make) override;

    // Brings `page` into the frame, animated; nothing while a switch animates or for the page shown.
    void ShowPage(platform::Page *page);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createClientArea();
    void createStartPage();
    void createPages();
    QWidget *createNavigation(QWidget *parent);
    platform::ButtonBar *createBar(const NavBar &bar, const QString &name, QWidget *parent);
    platform::LinkList *createLinks(const NavCategory &category);
    void createMenu();
    void createStatusLine();

    void FormCreate();
    void FormClose();
    void FormMouseMove();
    void NavItemClick(const platform::LinkList *list);
    void N1Click();
    void N4Click();
    void N5Click();
    void N7Click();
    void N16Click();
    void N2Click();
    void N9Click();
    void BUButton1Click();
    void RxGIFAnimator2Click();
    void RxGIFAnimator2MouseMove();
    void Timer1Timer();
    void CreateShortcut(const QString &folder, const QString &name);
    void setStayOnTop(bool onTop);

    const Edition edition_;
    platform::PageFrame *frame_ = nullptr;
    platform::Page *startPage_ = nullptr;
    platform::LinkLabel *clientLink_ = nullptr;
    platform::GifBanner *banner_ = nullptr;
    QLabel *infoPanel_ = nullptr;
    QLabel *clockPanel_ = nullptr;
    QAction *stayOnTopItem_ = nullptr;
    QAction *normalOrderItem_ = nullptr;
    QList<PatternPage *> pages_;
    std::map<DialogMaker, std::unique_ptr<QDialog>> dialogs_;
    QPointer<TAboutBox> aboutBox_;
    std::unique_ptr<TAboutBox> madeAboutBox_;
};

} // namespace metal
