#pragma once

#include "edition.h"

#include <QDialog>

namespace platform {
class ScrollText;
}

namespace metal {

// The about box: what the program computes and the standards its tables follow, as scrolling text.
// Enter, "OK" and the title bar's close button close it; Escape does not.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    explicit TAboutBox(const AboutContent &content, QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void FormShow();
    void OKButtonClick();

    platform::ScrollText *scrollText_;
};

} // namespace metal
