#pragma once

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace metal {

// What an edition of the metal calculator puts into the main window's frame.

// A link of the navigation column to the calculator page "abcPage<page>".
struct NavItem {
    QString caption;
    int page;
};

// Category "abcButtonPage<number>" holding link list "abcButtonList<number>".
struct NavCategory {
    int number;
    QString caption;
    QList<NavItem> items;
    bool keepSelected = false;    // the clicked link stays marked
    QColor itemColor = Qt::black; // colour of the links' captions
};

// Tab "TabSheet<n>" holding bar "abcButtonBar<n>", n counting the tabs from 1.
struct NavTab {
    QString caption;
    QString fontFamily = {}; // empty: the window's font
    QRect barGeometry;
    QList<NavCategory> categories;
    int openCategory; // number of the category open at start
};

// A calculator page "abcPage<number>" and the text the status line shows while the mouse moves over it.
struct PageEntry {
    int number;
    QString statusText;
};

struct AboutContent {
    QString caption;
    QString title; // the turned caption along the right edge
    QStringList lines;
    QString linkCaption;
    QUrl authorUrl;
};

struct Edition {
    QString applicationName; // caption of the error box
    QString caption;         // window caption
    QString warningTitle;    // caption of the no-data warning
    QString iconFile, startPictureFile, bannerFile;

    QString welcomeStatus; // status line until the first page is chosen
    QString bannerStatus;  // status line over the banner
    QString windowStatus;  // status line over the bare window

    QList<PageEntry> pages; // in the frame's order; the start page is the frame's own
    QList<NavTab> navigation;

    // Launchers of the program: "<name>.desktop" in the desktop and applications-menu folders.
    QString desktopShortcut, menuShortcut;
    QString shortcutComment;

    QUrl clientUrl; // opened by the banner
    AboutContent about;
};

} // namespace metal
