#pragma once

#include <QString>
#include <memory>

namespace platform {

// The modal boxes the programs show. Tests install a recorder so that nothing ever blocks.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Error icon, one OK button.
    virtual void showError(const QString &caption, const QString &text) = 0;
    // Warning icon, one OK button, on top of every window.
    virtual void showWarning(const QString &caption, const QString &text) = 0;
    // Error icon, one Yes button. Whether the user answered Yes: false when the box was closed by
    // its window's close button.
    virtual bool showErrorYes(const QString &caption, const QString &text) = 0;
    // Question icon, the buttons Yes and No. Whether the user answered Yes: No is the default
    // button, and Escape and the window's close button answer No.
    virtual bool askYesNo(const QString &caption, const QString &text) = 0;
};

MessageBoxes &messageBoxes();
// Replaces the boxes (the previous ones are destroyed); nullptr restores the real ones.
void setMessageBoxes(std::unique_ptr<MessageBoxes> boxes);

} // namespace platform
