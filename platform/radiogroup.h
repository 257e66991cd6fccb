#pragma once

#include "events.h"

#include <QGroupBox>
#include <QList>

class QRadioButton;

namespace platform {

// A captioned group of radio buttons, one per item, in item order. onClick is raised only when the
// chosen item really changes, whether the user clicks another item or code chooses it.
class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    RadioGroup(const QString &name, const QString &caption, const QStringList &items, int itemIndex = 0,
               QWidget *parent = nullptr);

    int itemIndex() const { return itemIndex_; }
    void setItemIndex(int index);
    QRadioButton *button(int index) const { return buttons_.value(index); }
    int count() const { return int(buttons_.size()); }

    Event onClick;

private:
    void choose(int index);

    QList<QRadioButton *> buttons_;
    int itemIndex_ = -1;
};

} // namespace platform
