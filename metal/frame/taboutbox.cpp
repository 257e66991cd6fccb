#include "taboutbox.h"

#include <platform/button.h>
#include <platform/events.h>
#include <platform/linklabel.h>
#include <platform/rotatedlabel.h>
#include <platform/scrolltext.h>

#include <QKeyEvent>
#include <QShowEvent>

namespace metal {

namespace {

constexpr QSize ClientSize(363, 459);
constexpr QRect TitlePlace(318, 5, 35, 417);
constexpr QRect TextPlace(8, 8, 297, 345);
constexpr QPoint LinkPlace(80, 400);
constexpr QRect OkPlace(151, 428, 75, 25);

} // namespace

TAboutBox::TAboutBox(const AboutContent &content, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      scrollText_(new platform::ScrollText(QStringLiteral("BUScrollText1"), this))
{
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(content.caption);
    setFont(QFont(QStringLiteral("Arial"), 8));
    setFixedSize(ClientSize);

    auto *title = new platform::RotatedLabel(QStringLiteral("abcRotLabel1"), content.title, this);
    title->setGeometry(TitlePlace);
    QFont titleFont(QStringLiteral("Tahoma"));
    titleFont.setPixelSize(24);
    titleFont.setBold(true);
    title->setFont(titleFont);

    scrollText_->setGeometry(TextPlace);
    scrollText_->setLines(content.lines);

    auto *link = new platform::LinkLabel(QStringLiteral("abcURLLabel1"), content.linkCaption, content.authorUrl, this);
    link->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    link->adjustSize();
    link->move(LinkPlace);

    auto *ok = new platform::Button(QStringLiteral("OKButton"), QStringLiteral("OK"), this);
    ok->setGeometry(OkPlace);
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
