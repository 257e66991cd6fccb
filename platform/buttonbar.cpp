/*
 * Implements a column of category buttons, each with a page that makes its link list lazily.
 * addPage puts every button and its page into one vertical layout, the page with stretch 1 so that
 * the open page takes the spare height. setActivePage hides the old page and shows the new one,
 * whose showEvent then makes its list on its first showing.
 */
#include "buttonbar.h"

#include "linklist.h"

#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {
// The fixed height of every category button; only the open page grows.
constexpr int ButtonHeight = 18;
}

ButtonBarPage::ButtonBarPage(const QString &name, const QString &caption, std::function<LinkList *()> makeList)
    : caption_(caption), makeList_(std::move(makeList))
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

LinkList *ButtonBarPage::list()
{
    // makeList_ runs only while no list is kept; later calls return the kept list.
    if (!list_) {
        list_ = makeList_();
        layout()->addWidget(list_);
        // Made while the category shows: shown and placed at once, as if it had always been there
        // (the layout places no hidden widget).
        if (isVisible()) {
            list_->show();
            layout()->activate();
        }
    }
    return list_;
}

void ButtonBarPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Showing the page is what makes its list the first time.
    list();
}

ButtonBar::ButtonBar(const QString &name, QWidget *parent) : QWidget(parent), layout_(new QVBoxLayout(this))
{
    setObjectName(name);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
}

void ButtonBar::addPage(ButtonBarPage *page)
{
    auto *button = new QPushButton(page->caption(), this);
    button->setFocusPolicy(Qt::NoFocus);
    button->setFixedHeight(ButtonHeight);
    connect(button, &QPushButton::clicked, this, [this, page] { setActivePage(page); });
    layout_->addWidget(button);
    layout_->addWidget(page, 1);
    pages_ << page;
    buttons_ << button;
    // Only the first page added stays visible; every later one starts hidden until opened.
    if (active_)
        page->hide();
    else
        active_ = page;
}

QAbstractButton *ButtonBar::button(ButtonBarPage *page) const { return buttons_.value(pages_.indexOf(page)); }

void ButtonBar::setActivePage(ButtonBarPage *page)
{
    // Ignores pages not added to this bar and the page already open, so active_ stays non-null
    // once a page exists.
    if (!pages_.contains(page) || page == active_)
        return;
    active_->hide();
    active_ = page;
    page->show();
}

} // namespace platform
