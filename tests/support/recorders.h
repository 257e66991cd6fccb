#pragma once

#include "printing.h"

#include <platform/boxes.h>

#include <QList>
#include <QString>
#include <gtest/gtest.h>

namespace testsupport {

struct ShownBox {
    enum Kind { Error, Warning } kind;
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
    QList<ShownBox> shown;
};

// The boxes recorded since the test began; each test starts with none.
RecordingBoxes &boxes();

// Gives every test a fresh recorder; called once by the test main.
void installRecorders();

} // namespace testsupport
