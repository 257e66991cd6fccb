/*
 * Builds the about box from AboutContent. The title, scrolling text, optional author link and OK
 * button are placed at fixed rectangles from its layout. The scroll text is made in the
 * initializer list and reparented in the body into the panel or the dialog. Scrolling starts only
 * when the dialog is shown.
 */
#include "taboutbox.h"

#include <platform/button.h>
#include <platform/events.h>
#include <platform/fonts.h>
#include <platform/linklabel.h>
#include <platform/rotatedlabel.h>
#include <platform/scrolltext.h>

#include <QFrame>
#include <QKeyEvent>
#include <QShowEvent>

using namespace Qt::Literals::StringLiterals;

namespace metal {

TAboutBox::TAboutBox(const AboutContent &content, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scrollText_(new platform::ScrollText(u"BUScrollText1"_s, this))
{
    const AboutLayout &at = content.layout;
    setObjectName(u"AboutBox"_s);
    setWindowTitle(content.caption);
    setFont(platform::font(at.fontFamily, 8));
    setFixedSize(at.client);

    QWidget *holder = this;
    // An empty panel rectangle means no panel, and the title and text go straight onto the dialog.
    if (!at.panel.isEmpty()) {
        auto *panel = new QFrame(this);
        panel->setObjectName(u"Panel1"_s);
        // An outer bevel lowered, an inner one raised.
        panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        panel->setGeometry(at.panel);
        holder = panel;
    }

    auto *title = new platform::RotatedLabel(u"abcRotLabel1"_s, content.title, holder);
    title->setAngle(at.titleAngle);
    title->setGeometry(at.title);
    QFont titleFont = platform::font(u"Tahoma"_s);
    titleFont.setPixelSize(at.titlePixels);
    titleFont.setBold(true);
    title->setFont(titleFont);

    scrollText_->setParent(holder);
    scrollText_->setGeometry(at.text);
    scrollText_->setLines(content.lines);

    if (!content.linkCaption.isEmpty()) {
        auto *link = new platform::LinkLabel(u"abcURLLabel1"_s, content.linkCaption, content.authorUrl, this);
        link->setFont(platform::font(u"MS Sans Serif"_s, 8));
        link->adjustSize();
        link->move(at.link);
    }

    auto *ok = new platform::Button(u"OKButton"_s, u"OK"_s, this);
    ok->setGeometry(at.ok);
    ok->setDefault(true);
    ok->onClick.bind([this] { OKButtonClick(); });
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Show events from the window system, such as restoring after minimising, are skipped. Only
    // the program's own show starts the scrolling.
    if (!event->spontaneous())
        platform::runHandler([this] { FormShow(); });
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    // Accepting the event and returning keeps QDialog's own handling from running, since that
    // would reject the dialog on Escape.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// Started here rather than in the constructor, so the text does not scroll while hidden.
void TAboutBox::FormShow() { scrollText_->setActive(true); }

void TAboutBox::OKButtonClick() { accept(); }

} // namespace metal
