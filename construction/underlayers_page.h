#pragma once

#include "sheet.h"

namespace construction {

// Floor underlayers: the materials that the chosen kind of layer takes for a volume.
class UnderlayersPage : public QWidget {
public:
    UnderlayersPage(HistoryLog &history, QWidget *parent);

private:
    void Button1Click();
    void RadioGroup4Click();
    void Button2Click();
    void resetValues();

    HistoryLog &history_;
    platform::RadioGroup *kinds_;
    platform::Edit *volume_;
    QLabel *volumeCaption_;
    QLabel *volumeUnit_;
    QList<ResultRow> rows_;
};

} // namespace construction
