/*
 * Builds one radio button per item in a vertical stack and keeps itemIndex_ in step with them.
 * User clicks reach choose through the button group's idClicked, while setItemIndex checks the
 * button itself and then calls choose.
 */
#include "radiogroup.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace platform {

RadioGroup::RadioGroup(const QString &name, const QString &caption, const QStringList &items, int itemIndex,
                       QWidget *parent)
    : QGroupBox(caption, parent)
{
    setObjectName(name);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->setSpacing(0);
    auto *group = new QButtonGroup(this);
    for (int i = 0; i < items.size(); ++i) {
        auto *button = new QRadioButton(items[i], this);
        buttons_ << button;
        group->addButton(button, i);
        layout->addWidget(button);
    }
    group->setExclusive(true);
    // An out-of-range start index, such as 3 with three items, leaves every button unchecked and
    // itemIndex_ at -1.
    itemIndex_ = (itemIndex >= 0 && itemIndex < items.size()) ? itemIndex : -1;
    if (itemIndex_ >= 0)
        buttons_[itemIndex_]->setChecked(true);
    connect(group, &QButtonGroup::idClicked, this, &RadioGroup::choose);
}

void RadioGroup::setItemIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    {
        const QSignalBlocker blocker(this);
        if (index >= 0) {
            buttons_[index]->setChecked(true);
        } else if (itemIndex_ >= 0) {
            auto *group = buttons_[itemIndex_]->group();
            // An exclusive group keeps its checked button checked, so exclusivity is lifted while
            // it is cleared.
            group->setExclusive(false);
            buttons_[itemIndex_]->setChecked(false);
            group->setExclusive(true);
        }
    }
    // Clearing with -1 updates itemIndex_ but raises no onClick, since choose raises it only for
    // an index of 0 or more.
    choose(index);
}

void RadioGroup::choose(int index)
{
    if (index == itemIndex_)
        return;
    itemIndex_ = index;
    if (index >= 0)
        onClick.raise();
}

} // namespace platform
