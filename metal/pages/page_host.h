#pragma once

#include <QString>

namespace metal {

// What a calculator page uses of the main window around it.
class PageHost {
public:
    virtual ~PageHost() = default;
    // Replaces the text of the status line's first panel.
    virtual void setInfoText(const QString &text) = 0;
    // The window's warning box with the no-data text; returns when the user has closed it.
    virtual void showNoDataWarning() = 0;
};

} // namespace metal
