#pragma once

#include <metal/pattern/page_entry.h>
#include <platform/linklist.h>

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace metal {

using namespace Qt::Literals::StringLiterals;

// What an edition of the metal calculator puts into the one main window's frame.

// A link of the navigation column to the calculator page "abcPage<page>" (10: the start page).
struct NavItem {
    QString caption;
    int page;
};

// Category "abcButtonPage<number>" holding link list "abcButtonList<number>".
struct NavCategory {
    int number;
    QString caption;
    QList<NavItem> items;
    bool keepSelected = false; // the clicked link stays marked
    QString fontFamily = u"Arial"_s;
    platform::LinkLook look = {};
};

// A bar of categories: on tab "TabSheet<n>" as "abcButtonBar<n>", n counting the tabs from 1, or,
// in a navigation of one bar, "abcButtonBar1" on the window itself.
struct NavBar {
    QString caption = {};    // of its tab
    QString fontFamily = {}; // empty: the window's font
    QRect geometry;          // on its tab, or on the window
    QList<NavCategory> categories;
    int openCategory; // number of the category open at start
};

struct Navigation {
    bool tabs; // tabs of bars ("PageControl1"), or one bar on the window
    QList<NavBar> bars;
};

// The parts of the main window that an edition may do without.
struct FrameParts {
    bool clock;        // "Timer1" writing the time into "ClockPanel"
    bool banner;       // "RxGIFAnimator2" opening the client's page through the start page's link
    bool exitButton;   // "BUButton1"
    bool statusPanels; // "InfoPanel" (and "ClockPanel"); without them the bar shows one text
};

// Places in the client area, which is the window without its menu bar.
struct FrameGeometry {
    QSize client;
    QRect navigation;
    QRect pageFrame;
    QRect banner = {};
    QRect exitButton = {};
    QString pageFontFamily = {}; // the pages' font; empty: the window's
};

// A menu item's action; the menu items of both editions do one of these.
enum class Command { DesktopShortcut, MenuShortcut, StayOnTop, NormalOrder, Separator, Exit, StartPage, About };

struct MenuItem {
    QString name;
    QString caption;
    QString hint;
    Command command;
};

struct Menu {
    QString name;
    QString caption;
    QList<MenuItem> items;
};

// The menu "Действия" and the about item, which both editions have.
Menu actionsMenu();
MenuItem aboutItem();

// A label or a picture of the start page "abcPage10"; a picture's size is the image's where the
// place gives none.
struct StartItem {
    QString name;
    QString text;    // a label's caption
    QString picture; // a picture's file
    QRect place;
};

// Where the about box places its parts (in the client area; the title and the text in the panel
// when there is one).
struct AboutLayout {
    QSize client;
    QString fontFamily;
    QRect panel = {}; // a bevelled panel holding the title and the text; empty: none
    QRect title;
    int titleAngle; // 90: reading upwards along the edge, 0: across
    int titlePixels;
    QRect text;
    QPoint link = {}; // of the author's link, where there is one
    QRect ok;
};

struct AboutContent {
    QString caption;
    QString title; // the turned caption along the right edge
    QStringList lines;
    QString linkCaption = {}; // none: no link to the author
    QUrl authorUrl = {};
    AboutLayout layout;
};

struct Edition {
    QString applicationName; // caption of the error box
    QString caption;         // window caption
    QString warningTitle;    // caption of the no-data warning
    QString iconFile;
    QString bannerFile = {};

    FrameParts parts;
    FrameGeometry geometry;
    QList<Menu> menu;
    QList<StartItem> startPage;

    QString welcomeStatus = {}; // status line until the first page is chosen
    QString bannerStatus = {};  // status line over the banner
    QString windowStatus = {};  // status line over the bare window; empty: none

    UnitWords units;        // of the pages' mode captions
    QList<PageEntry> pages; // in the frame's order; the start page is the frame's own
    Navigation navigation;

    // Launchers of the program: "<name>.desktop" in the desktop and applications-menu folders.
    QString desktopShortcut, menuShortcut;
    QString shortcutComment;

    QUrl clientUrl = {}; // opened by the banner
    AboutContent about;
};

} // namespace metal
