#pragma once

#include <QTabWidget>

namespace platform {

// Tabs along the left edge, their captions reading upwards, padded as tightly as the classic form
// library pads them so that a column of long captions fits the control's height.
class SideTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit SideTabs(const QString &name, QWidget *parent = nullptr);
};

} // namespace platform
