#include "home_page.h"

#include "sheet.h"

#include <platform/pictures.h>

#include <QPlainTextEdit>
#include <QTextOption>

namespace construction {

namespace {

QLabel *addPicture(QWidget *parent, const QString &name, const QString &file, const QRect &place)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(platform::picture(QStringLiteral(":/construction/") + file));
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(place);
    return picture;
}

} // namespace

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet3"));
    addPicture(this, QStringLiteral("Image8"), QStringLiteral("home.jpg"), {0, 0, 329, 529});
    addLabel(this, QStringLiteral("Label16"), QStringLiteral("Сборка 3.1"), 272, 3);

    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setGeometry(24, 320, 281, 185);
    memo->setFrameShape(QFrame::NoFrame);
    QPalette white = memo->palette();
    white.setColor(QPalette::Base, Qt::white);
    memo->setPalette(white);
    memo->setPlainText(QStringList({
                                       QString(),
                                       QStringLiteral("Данная программа создана для производственно-"),
                                       QStringLiteral("технических служб строительных организаций"),
                                       QString(),
                                       QStringLiteral("В основу расчетов программы положены "),
                                       QStringLiteral("расчетные коэффициенты из следующих "),
                                       QStringLiteral("источников:"),
                                       QString(),
                                       QStringLiteral("Справочник инженера-строителя. "),
                                       QStringLiteral("Общестроительные и отделочные работы: расход "),
                                       QStringLiteral("материалов / коллектив авторов. 8-е изд."),
                                       QStringLiteral("2006. 537 с. (Строительство и дизайн)"),
                                   })
                           .join(u'\n'));
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(centred);
}

SectionPage::SectionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("TabSheet6"));
    // Drawn in this order, each later one over the earlier ones.
    addPicture(this, QStringLiteral("Image4"), QStringLiteral("section1.jpg"), {8, 8, 200, 150});
    addPicture(this, QStringLiteral("Image6"), QStringLiteral("section2.jpg"), {120, 32, 200, 150});
    addPicture(this, QStringLiteral("Image2"), QStringLiteral("section3.jpg"), {32, 104, 200, 150});
    addPicture(this, QStringLiteral("Image3"), QStringLiteral("section4.jpg"), {104, 192, 200, 150});
    addPicture(this, QStringLiteral("Image5"), QStringLiteral("section5.jpg"), {8, 264, 200, 150});
    addPicture(this, QStringLiteral("Image7"), QStringLiteral("section6.jpg"), {152, 352, 150, 113});
    addLabel(this, QStringLiteral("Label75"), QStringLiteral("Раздел программы:"), 24, 472);
    title_ = addLabel(this, QStringLiteral("Label76"), QString(), 24, 488);
    QFont font = title_->font();
    font.setBold(true);
    font.setPixelSize(16);
    title_->setFont(font);
}

void SectionPage::setTitle(const QString &title) { setCaption(title_, title); }

} // namespace construction
