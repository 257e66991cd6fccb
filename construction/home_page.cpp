/*
 * Builds two fixed-layout pages. The home page is a full-size picture with a build caption and a
 * centred text box over it. The section page stacks six photographs above a bold title that
 * setTitle rewrites. Every child is placed at an absolute rectangle with no layout, and pictures
 * come from the construction resources through addPicture.
 */
#include "home_page.h"

#include "sheet.h"

#include <platform/pictures.h>

#include <QPlainTextEdit>
#include <QTextOption>

using namespace Qt::Literals::StringLiterals;

namespace construction {

namespace {

// Makes a centred picture label at a fixed rectangle. The file name is appended to
// ":/construction/", and the parent owns the label.
QLabel *addPicture(QWidget *parent, const QString &name, const QString &file, const QRect &place)
{
    auto *picture = new QLabel(parent);
    picture->setObjectName(name);
    picture->setPixmap(platform::picture(u":/construction/"_s + file));
    picture->setAlignment(Qt::AlignCenter);
    picture->setGeometry(place);
    return picture;
}

} // namespace

HomePage::HomePage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"TabSheet3"_s);
    // The picture covers the whole page from the origin. Siblings created after it are stacked
    // above it, so the caption and memo show on top.
    addPicture(this, u"Image8"_s, u"home.jpg"_s, {0, 0, 329, 529});
    addLabel(this, u"Label16"_s, u"Сборка 3.1"_s, 272, 3);

    auto *memo = new QPlainTextEdit(this);
    memo->setObjectName(u"Memo1"_s);
    memo->setGeometry(24, 320, 281, 185);
    memo->setFrameShape(QFrame::NoFrame);
    // Setting Base to white makes the memo's text area white whatever the installed style's
    // default.
    QPalette white = memo->palette();
    white.setColor(QPalette::Base, Qt::white);
    memo->setPalette(white);
    // Each empty QString becomes a blank line once the list is joined with '\n', which spaces out
    // the paragraphs.
    memo->setPlainText(QStringList({
                                       QString(),
                                       u"Данная программа создана для производственно-"_s,
                                       u"технических служб строительных организаций"_s,
                                       QString(),
                                       u"В основу расчетов программы положены "_s,
                                       u"расчетные коэффициенты из следующих "_s,
                                       u"источников:"_s,
                                       QString(),
                                       u"Справочник инженера-строителя. "_s,
                                       u"Общестроительные и отделочные работы: расход "_s,
                                       u"материалов / коллектив авторов. 8-е изд."_s,
                                       u"2006. 537 с. (Строительство и дизайн)"_s,
                                   })
                           .join(u'\n'));
    // The alignment goes into the document's default option, so every paragraph of the text is
    // centred horizontally.
    QTextOption centred = memo->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    memo->document()->setDefaultTextOption(centred);
}

SectionPage::SectionPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(u"TabSheet6"_s);
    // Drawn in this order, each later one over the earlier ones.
    addPicture(this, u"Image4"_s, u"section1.jpg"_s, {8, 8, 200, 150});
    addPicture(this, u"Image6"_s, u"section2.jpg"_s, {120, 32, 200, 150});
    addPicture(this, u"Image2"_s, u"section3.jpg"_s, {32, 104, 200, 150});
    addPicture(this, u"Image3"_s, u"section4.jpg"_s, {104, 192, 200, 150});
    addPicture(this, u"Image5"_s, u"section5.jpg"_s, {8, 264, 200, 150});
    addPicture(this, u"Image7"_s, u"section6.jpg"_s, {152, 352, 150, 113});
    addLabel(this, u"Label75"_s, u"Раздел программы:"_s, 24, 472);
    title_ = addLabel(this, u"Label76"_s, QString(), 24, 488);
    // The label was sized to an empty caption by addLabel. The bold 16-pixel font takes effect in
    // its size only when setTitle calls setCaption, which calls adjustSize again.
    QFont font = title_->font();
    font.setBold(true);
    font.setPixelSize(16);
    title_->setFont(font);
}

void SectionPage::setTitle(const QString &title) { setCaption(title_, title); }

} // namespace construction
