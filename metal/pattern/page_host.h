#pragma once

#include <QString>

namespace metal {

class CalcPage;

// What a calculator page uses of the main window around it.
class PageHost {
public:
    virtual ~PageHost() = default;
    // Replaces the text of the status line's first panel.
    virtual void setInfoText(const QString &text) = 0;
    // The window's warning box with the no-data text; returns when the user has closed it.
    virtual void showNoDataWarning() = 0;
    // Another calculator page of the window, for the handlers that one page's lists share with
    // another page; null when the window has no such page.
    virtual CalcPage *calcPage(int number) const = 0;
};

} // namespace metal
