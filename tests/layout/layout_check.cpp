/*
 * Lists layout faults in a widget tree as readable lines. faults checks the root's own caption and
 * then hands over to collect. collect walks the visible children of each parent and checks each
 * child's place in its parent and the room its caption needs. It also checks every sibling pair
 * for overlap unless that pair is listed as intended, and recurses only into plain containers.
 * Each line names a control by its object name, or else by its Qt class, caption and chain of
 * parents.
 */
#include "layout_check.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QToolButton>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace layoutcheck {

namespace {

// The Qt class a control is made from: its first class outside the programs' namespaces.
QByteArray qtClass(const QWidget *widget)
{
    // The loop climbs superclasses until the class name has no namespace. For example, a class
    // ns::X derived from QFrame reports "QFrame".
    const QMetaObject *meta = widget->metaObject();
    while (QByteArray(meta->className()).contains("::"))
        meta = meta->superClass();
    return meta->className();
}

// A parent of controls placed by the program, whose children are checked in turn; any other
// widget (list, edit, tree, tab widget, ...) is one control, and its insides are Qt's.
bool holdsControls(const QWidget *widget)
{
    // The match is on the exact Qt class. Any widget whose first Qt class is not in this list is
    // checked as a whole, and its children are not visited.
    static const QByteArrayList containers = {"QWidget", "QFrame", "QGroupBox", "QToolBar", "QStackedWidget"};
    return containers.contains(qtClass(widget));
}

QString captionOf(const QWidget *widget)
{
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *box = qobject_cast<const QGroupBox *>(widget))
        return box->title();
    return {};
}

// The control's name, or for a control without one its class, caption and parent.
QString nameOf(const QWidget *widget)
{
    // An unnamed control is described through its parents, recursively, until a named one or the
    // top is reached.
    if (!widget->objectName().isEmpty())
        return widget->objectName();
    QString name = QString::fromLatin1(qtClass(widget));
    if (const QString caption = captionOf(widget); !caption.isEmpty())
        name += u" \"%1\""_s.arg(caption);
    if (widget->parentWidget())
        name += u" in "_s + nameOf(widget->parentWidget());
    return name;
}

QString text(const QRect &rect)
{
    return u"(%1,%2 %3x%4)"_s.arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QString text(const QSize &size) { return u"%1x%2"_s.arg(size.width()).arg(size.height()); }

QList<const QWidget *> visibleChildren(const QWidget *parent)
{
    QList<const QWidget *> children;
    for (const QObject *object : parent->children()) {
        const auto *child = qobject_cast<const QWidget *>(object);
        // Windows, hidden widgets (including those inside a hidden parent) and Qt's own "qt_"
        // children are skipped.
        if (child && !child->isWindow() && child->isVisible() && !child->objectName().startsWith(QLatin1String("qt_")))
            children << child;
    }
    return children;
}

QStyleOptionGroupBox groupOption(const QGroupBox *box)
{
    QStyleOptionGroupBox option;
    // The option is filled from the box's title, alignment, checkability and flatness, so the
    // style's rectangles follow the box's look.
    option.initFrom(box);
    option.text = box->title();
    option.textAlignment = box->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame;
    if (!box->title().isEmpty())
        option.subControls |= QStyle::SC_GroupBoxLabel;
    if (box->isCheckable())
        option.subControls |= QStyle::SC_GroupBoxCheckBox;
    if (box->isFlat())
        option.features |= QStyleOptionFrame::Flat;
    return option;
}

QRect groupPart(const QGroupBox *box, QStyle::SubControl part)
{
    const QStyleOptionGroupBox option = groupOption(box);
    return box->style()->subControlRect(QStyle::CC_GroupBox, &option, part, box);
}

// Where the child lies wrong in its parent: outside it, or in a group box outside its contents.
QString placeFault(const QWidget *parent, const QWidget *child)
{
    const QRect place = child->geometry();
    if (const auto *box = qobject_cast<const QGroupBox *>(parent)) {
        const QRect contents = groupPart(box, QStyle::SC_GroupBoxContents);
        if (contents.contains(place))
            return {};
        const QRect frame = groupPart(box, QStyle::SC_GroupBoxFrame);
        // A child that touches the one-pixel border line is reported as crossing it. A child lying
        // wholly within the frame but outside the contents, such as in the title band, only "lies
        // outside".
        const bool onLine = place.intersects(frame) && !frame.adjusted(1, 1, -1, -1).contains(place);
        return u"%1 %2 %3's contents %4"_s.arg(text(place),
                                               onLine ? u"crosses the frame line, outside"_s : u"lies outside"_s,
                                               nameOf(box), text(contents));
    }
    // Outside a group box, the child must fit inside the parent's rect at (0,0). For example, a
    // label at x 300 on a 337-wide page fits only if it is at most 37 pixels wide.
    if (!parent->rect().contains(place))
        return u"%1 is cut by its parent's edge %2"_s.arg(text(place), text(parent->rect()));
    return {};
}

// The room a caption's text needs and the room it has, where the text needs more.
QString captionFault(const QWidget *widget)
{
    QSize need;
    QSize room = widget->size();
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().isEmpty())
            return {};
        // A wrapping label needs the height it takes at its current width. Any other label needs
        // its full size hint.
        need = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
    } else if (qobject_cast<const QCheckBox *>(widget) || qobject_cast<const QRadioButton *>(widget)) {
        // The mark, the gap and the text across; the text's own height up (the hint adds a margin).
        need = QSize(widget->sizeHint().width(), widget->fontMetrics().height());
    } else if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        // The room is the style's contents rectangle inside the button's margins. An icon adds its
        // width and a 4-pixel gap to the text's need.
        room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
        need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (!button->icon().isNull())
            need = QSize(need.width() + button->iconSize().width() + 4,
                         std::max(need.height(), button->iconSize().height()));
    } else if (const auto *button = qobject_cast<const QToolButton *>(widget)) {
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        // The style's frame width is taken off each side of the room.
        room -= QSize(2 * frame, 2 * frame);
        need = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        if (button->toolButtonStyle() == Qt::ToolButtonTextUnderIcon)
            need = QSize(std::max(need.width(), button->iconSize().width()),
                         need.height() + 4 + button->iconSize().height());
    } else if (const auto *box = qobject_cast<const QGroupBox *>(widget)) {
        if (box->title().isEmpty())
            return {};
        const QRect title = groupPart(box, QStyle::SC_GroupBoxLabel);
        need = box->fontMetrics().size(Qt::TextShowMnemonic, box->title());
        // The room is the title rectangle clipped to the box. When the box is narrowed to 40
        // pixels, a longer title needs more width than this room holds.
        room = title.intersected(box->rect()).size();
    } else {
        return {};
    }
    // A caption is reported when it needs more in either width or height.
    if (need.width() <= room.width() && need.height() <= room.height())
        return {};
    return u"its caption \"%1\" needs %2 and has %3"_s.arg(captionOf(widget), text(need), text(room));
}

bool intendedOverlap(const QList<IntendedOverlap> &intended, const QWidget *a, const QWidget *b)
{
    // Pairs match by object name in either order, so an entry listing Label79 under Label90 also
    // covers Label79 against Label90.
    return std::any_of(intended.begin(), intended.end(), [&](const IntendedOverlap &overlap) {
        return (a->objectName() == overlap.control && overlap.others.contains(b->objectName()))
               || (b->objectName() == overlap.control && overlap.others.contains(a->objectName()));
    });
}

void collect(const QWidget *parent, const QList<IntendedOverlap> &intended, QStringList &faults)
{
    const QList<const QWidget *> children = visibleChildren(parent);
    // j starts after i, so each overlapping pair is reported once.
    for (qsizetype i = 0; i < children.size(); ++i) {
        const QWidget *child = children[i];
        for (const QString &fault : {placeFault(parent, child), captionFault(child)})
            if (!fault.isEmpty())
                faults << nameOf(child) + u": "_s + fault;
        for (qsizetype j = i + 1; j < children.size(); ++j)
            if (child->geometry().intersects(children[j]->geometry()) && !intendedOverlap(intended, child, children[j]))
                faults << u"%1 %2 overlaps %3 %4"_s.arg(nameOf(child), text(child->geometry()), nameOf(children[j]),
                                                        text(children[j]->geometry()));
        // A container's children are checked only after the container has been checked as a child
        // of its own parent.
        if (holdsControls(child))
            collect(child, intended, faults);
    }
}

} // namespace

QStringList faults(const QWidget *root, const QList<IntendedOverlap> &intended)
{
    QStringList found;
    // The root has no parent in the walk, so only its caption is checked here.
    if (const QString fault = captionFault(root); !fault.isEmpty())
        found << nameOf(root) + u": "_s + fault;
    collect(root, intended, found);
    return found;
}

} // namespace layoutcheck
