#pragma once

#include "page_entry.h"

#include <QString>
#include <memory>

class QDialog;

namespace metal {

class PatternPage;

// Makes a dialog that a page opens.
using DialogMaker = std::unique_ptr<QDialog> (*)();

// What a calculator page uses of the main window around it.
class PageHost {
public:
    virtual ~PageHost() = default;
    // Replaces the text of the status line's first panel.
    virtual void setInfoText(const QString &text) = 0;
    // The window's warning box with the no-data text; returns when the user has closed it.
    virtual void showNoDataWarning() = 0;
    // The window's page that `build` describes, for the handlers that one page's lists share with
    // another page; null when the window has no such page.
    virtual PatternPage *pageBuiltBy(PageBuilder build) const = 0;
    // Shows the dialog that `make` makes, modally, and returns when the user has closed it. The window
    // makes it on the first request and keeps it, so that it shows again what it showed last.
    virtual void showDialog(DialogMaker make) = 0;
};

} // namespace metal
