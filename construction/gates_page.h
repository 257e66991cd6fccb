#pragma once

#include "sheet.h"

namespace construction {

// Wooden gates: seven materials by the chosen kind's norms per 100 m2 of gates.
class GatesPage : public QWidget {
public:
    GatesPage(HistoryLog &history, QWidget *parent);

private:
    void Button5Click();
    void RadioGroup6Click();
    void Button6Click();

    HistoryLog &history_;
    platform::RadioGroup *kinds_;
    platform::Edit *area_;
    QLabel *areaCaption_;
    QLabel *areaUnit_;
    QList<ResultRow> rows_;
};

} // namespace construction
