#pragma once

#include "sheet.h"

namespace platform {
class ClickLabel;
}

namespace construction {

// Foundations under buildings: the volume of the structure on request, and its material rows,
// for which the program holds no norms.
class FoundationsPage : public QWidget {
public:
    FoundationsPage(HistoryLog &history, QWidget *parent);

private:
    void Label36Click();
    void BitBtn2Click();
    void BitBtn1Click();

    HistoryLog &history_;
    platform::Edit *length_;
    platform::Edit *width_;
    platform::Edit *height_;
    QLabel *volume_;
    QList<ResultRow> rows_;
};

} // namespace construction
