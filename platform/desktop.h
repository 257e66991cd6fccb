#pragma once

#include <QString>
#include <QUrl>
#include <memory>

namespace platform {

// A launcher in the user's desktop or applications menu.
struct Shortcut {
    QString folder;     // created when missing
    QString fileName;   // "<name>.desktop"
    QString name;       // the launcher's Name
    QString comment;    // its Comment
    QString executable; // the full path of the program it starts, without arguments
};

// What the programs ask of the desktop. Tests install their own to record or redirect it.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a web address in the user's browser; nothing is reported when none answers.
    virtual void openUrl(const QUrl &url) = 0;
    // Writes (or replaces) a launcher file; throws Error naming the file when it cannot.
    virtual void writeShortcut(const Shortcut &shortcut) = 0;
};

Desktop &desktop();
// Replaces the desktop services; nullptr restores the real ones.
void setDesktop(std::unique_ptr<Desktop> desktop);

// The text of a Desktop Entry launcher for the shortcut, with Exec quoted by the Desktop Entry rules.
QString desktopEntryText(const Shortcut &shortcut);

// The real launcher writing, shared by the real desktop and by tests that look at the files.
void writeShortcutFile(const Shortcut &shortcut);

} // namespace platform
