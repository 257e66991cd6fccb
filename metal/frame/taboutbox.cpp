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

namespace metal {

TAboutBox::TAboutBox(const AboutContent &content, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scrollText_(new platform::ScrollText(QStringLiteral("BUScrollText1"), this))
{
    const AboutLayout &at = content.layout;
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(content.caption);
    setFont(platform::font(at.fontFamily, 8));
    setFixedSize(at.client);

    QWidget *holder = this;
    if (!at.panel.isEmpty()) {
        auto *panel = new QFrame(this);
        panel->setObjectName(QStringLiteral("Panel1"));
        // An outer bevel lowered, an inner one raised.
        panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
        panel->setGeometry(at.panel);
        holder = panel;
    }

    auto *title = new platform::RotatedLabel(QStringLiteral("abcRotLabel1"), content.title, holder);
    title->setAngle(at.titleAngle);
    title->setGeometry(at.title);
    QFont titleFont = platform::font(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(at.titlePixels);
    titleFont.setBold(true);
    title->setFont(titleFont);

    scrollText_->setParent(holder);
    scrollText_->setGeometry(at.text);
    scrollText_->setLines(content.lines);

    if (!content.linkCaption.isEmpty()) {
        auto *link =
            new platform::LinkLabel(QStringLiteral("abcURLLabel1"), content.linkCaption, content.authorUrl, this);
        link->setFont(platform::font(QStringLiteral("MS Sans Serif"), 8));
        link->adjustSize();
        link->move(at.link);
    }

    auto *ok = new platform::Button(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    ok->setGeometry(at.ok);
    ok->setDefault(true);
    ok->onClick.bind([this] { OKButtonClick(); });
}

void TAboutBox::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        platform::runHandler([this] { FormShow(); });
}

void TAboutBox::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TAboutBox::FormShow() { scrollText_->setActive(true); }

void TAboutBox::OKButtonClick() { accept(); }

} // namespace metal
