#pragma once

#include "sheet.h"

namespace construction {

// Paving tiles: how many tiles of the chosen type an area takes.
class TilesPage : public QWidget {
public:
    TilesPage(HistoryLog &history, QWidget *parent);

private:
    void Button3Click();
    void RadioGroup5Click();
    void Button4Click();

    HistoryLog &history_;
    platform::RadioGroup *types_;
    platform::Edit *length_;
    platform::Edit *width_;
    QLabel *result_;
};

} // namespace construction
