/*
 * paintEvent fills the viewport with the look's gradient, then the view paints the items through
 * LinkDelegate. The delegate writes each caption in the text, hot or selected colour, wrapped,
 * with no item background. addLink appends an item and its link together, so row i pairs with
 * links_[i]. A click stores its row in clickedItem_ for as long as onClickItem runs.
 */
#include "linklist.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStyledItemDelegate>

namespace platform {

namespace {

constexpr int HorizontalMargin = 6;
constexpr int VerticalMargin = 3;

// Draws a caption as link text on the list's own background, wrapped to the list's width.
class LinkDelegate : public QStyledItemDelegate {
public:
    // Parented to the list, which owns it.
    explicit LinkDelegate(LinkList *list) : QStyledItemDelegate(list), list_(list) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const LinkLook &look = list_->look();
        QColor color = look.text;
        bool underlined = false;
        // Hover wins over selection. The selected colour applies only when it is valid, otherwise
        // the plain text colour is used.
        if (option.state & QStyle::State_MouseOver) {
            color = look.hot;
            underlined = look.hotUnderlined;
        } else if ((option.state & QStyle::State_Selected) && look.selected.isValid()) {
            color = look.selected;
            underlined = look.selectedUnderlined;
        }
        QFont font = option.font;
        font.setUnderline(underlined);
        painter->save();
        painter->setFont(font);
        painter->setPen(color);
        // Only text is drawn, with no selection or hover background, so the gradient shows behind
        // every item.
        painter->drawText(textRect(option.rect), textFlags, index.data().toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // Uses the viewport's width so the wrap matches the list as it is now, with a 10000-pixel
        // height as room enough. Example: a single 13-pixel line gives an item 13 + 2*3 = 19
        // pixels high.
        const int width = list_->viewport()->width();
        const QRect text =
            option.fontMetrics.boundingRect(textRect(QRect(0, 0, width, 10000)), textFlags, index.data().toString());
        return {width, text.height() + 2 * VerticalMargin};
    }

private:
    static constexpr int textFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    static QRect textRect(const QRect &item)
    {
        return item.adjusted(HorizontalMargin, VerticalMargin, -HorizontalMargin, -VerticalMargin);
    }

    LinkList *list_;
};

} // namespace

LinkList::LinkList(const QString &name, QWidget *parent) : QListWidget(parent)
{
    setObjectName(name);
    setItemDelegate(new LinkDelegate(this));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Without focus the list is driven by clicks alone.
    setFocusPolicy(Qt::NoFocus);
    setWordWrap(true);
    setResizeMode(QListView::Adjust);
    setMouseTracking(true);
    // Hover must be on for State_MouseOver to reach the delegate.
    viewport()->setAttribute(Qt::WA_Hover);
    // Stops the viewport from filling its background over the gradient painted in paintEvent.
    viewport()->setAutoFillBackground(false);
    viewport()->setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractItemView::clicked, this, &LinkList::itemClicked);
}

void LinkList::addLink(const QString &caption, QObject *link)
{
    addItem(caption);
    links_ << link;
}

// value() gives null for a row out of range or for a link object already deleted, since QPointer
// clears itself.
QObject *LinkList::link(int row) const { return links_.value(row); }

void LinkList::setLook(const LinkLook &look)
{
    look_ = look;
    viewport()->update();
}

void LinkList::itemClicked(const QModelIndex &index)
{
    // Cleared before the handler runs, so it sees no selection unless keepSelected is on.
    if (!keepSelected_)
        clearSelection();
    clickedItem_ = index.row();
    onClickItem.raise();
    // Reset after the handler, so clickedItem() reads -1 outside it.
    clickedItem_ = -1;
}

void LinkList::paintEvent(QPaintEvent *event)
{
    {
        // The painter is scoped so it has ended before the base class opens its own painter on the
        // same viewport.
        QPainter painter(viewport());
        QLinearGradient gradient(0, 0, 0, viewport()->height());
        gradient.setColorAt(0, look_.top);
        gradient.setColorAt(1, look_.bottom);
        painter.fillRect(viewport()->rect(), gradient);
    }
    QListWidget::paintEvent(event);
}

void LinkList::resizeEvent(QResizeEvent *event)
{
    QListWidget::resizeEvent(event);
    // The captions wrap to the new width: their heights change with it.
    doItemsLayout();
}

} // namespace platform
