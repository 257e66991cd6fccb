/*
 * Shows the programs' message boxes through QMessageBox, each modal over the active window, and
 * keeps one process-wide MessageBoxes instance that messageBoxes() returns and setMessageBoxes()
 * replaces. The instance is made on first use by a function-local static, so every caller shares
 * the same object. Replacing it destroys the previous one, so a reference taken earlier from
 * messageBoxes() dangles after a replacement.
 */
#include "boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

using namespace Qt::Literals::StringLiterals;

namespace platform {

namespace {

class QtMessageBoxes final : public MessageBoxes {
public:
    void showError(const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        // exec() blocks until the box closes; its result is not read, since OK is the only answer.
        box.exec();
    }

    void showWarning(const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Warning, caption, text, QMessageBox::Ok, QApplication::activeWindow());
        // Kept above every window, not only above the active one it is parented to.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        box.exec();
    }

    // The window's close button and Escape answer through a hidden button, so that only Yes is a Yes.
    bool showErrorYes(const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Yes, QApplication::activeWindow());
        QPushButton *closed = box.addButton(QMessageBox::Cancel);
        closed->hide();
        // Escape and the window's close button both land on this hidden Cancel, so they can never
        // count as Yes.
        box.setEscapeButton(closed);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes);
    }

    // The programs speak Russian, and Qt's own button texts are English without its translations.
    bool askYesNo(const QString &caption, const QString &text) override
    {
        QMessageBox box(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No,
                        QApplication::activeWindow());
        box.button(QMessageBox::Yes)->setText(u"&Да"_s);
        box.button(QMessageBox::No)->setText(u"&Нет"_s);
        // No is both the default and the escape button, so Enter and Escape each answer false.
        box.setDefaultButton(QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
        return box.exec() == QMessageBox::Yes;
    }
};

std::unique_ptr<MessageBoxes> &current()
{
    static std::unique_ptr<MessageBoxes> boxes = std::make_unique<QtMessageBoxes>();
    return boxes;
}

} // namespace

MessageBoxes &messageBoxes() { return *current(); }

void setMessageBoxes(std::unique_ptr<MessageBoxes> boxes)
{
    // A null argument falls back to a fresh Qt instance, so messageBoxes() always has an object to
    // return.
    current() = boxes ? std::move(boxes) : std::make_unique<QtMessageBoxes>();
}

} // namespace platform
