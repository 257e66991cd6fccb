#pragma once

#include "printing.h"

#include <platform/boxes.h>
#include <platform/desktop.h>

#include <QList>
#include <QString>
#include <QUrl>
#include <gtest/gtest.h>

namespace testsupport {

struct ShownBox {
    enum Kind { Error, Warning, ErrorYes, Question } kind;
    QString caption;
    QString text;
};

// Records every box instead of showing it, so that no test blocks on a modal box.
class RecordingBoxes : public platform::MessageBoxes {
public:
    void showError(const QString &caption, const QString &text) override
    {
        shown << ShownBox{ShownBox::Error, caption, text};
    }
    void showWarning(const QString &caption, const QString &text) override
    {
        shown << ShownBox{ShownBox::Warning, caption, text};
    }
    bool showErrorYes(const QString &caption, const QString &text) override
    {
        shown << ShownBox{ShownBox::ErrorYes, caption, text};
        return answerYes;
    }
    bool askYesNo(const QString &caption, const QString &text) override
    {
        shown << ShownBox{ShownBox::Question, caption, text};
        return answerQuestionYes;
    }
    QList<ShownBox> shown;
    bool answerYes = true;          // the answer to a box that asks for Yes
    bool answerQuestionYes = false; // the answer to a question: No, its default button, unless a test says Yes
};

// Records the web addresses opened instead of starting a browser. Shortcuts are recorded and
// written as the real desktop writes them, so that tests running in a temporary home can read them.
class RecordingDesktop : public platform::Desktop {
public:
    void openUrl(const QUrl &url) override { opened << url; }
    void writeShortcut(const platform::Shortcut &shortcut) override
    {
        shortcuts << shortcut;
        platform::writeShortcutFile(shortcut);
    }
    QList<QUrl> opened;
    QList<platform::Shortcut> shortcuts;
};

// The boxes and the desktop requests recorded since the test began; each test starts with none.
RecordingBoxes &boxes();
RecordingDesktop &desktop();

// Gives every test fresh recorders; called once by the test main.
void installRecorders();

} // namespace testsupport
