#pragma once

#include "sheet.h"

namespace construction {

// Painting a metal surface with iron red lead in one or two coats: the area and the priming and
// painting materials it takes.
class PaintingPage : public QWidget {
public:
    PaintingPage(HistoryLog &history, QWidget *parent);

private:
    void BitBtn4Click();
    void BitBtn5Click();

    HistoryLog &history_;
    platform::Edit *sideA_;
    platform::Edit *sideB_;
    QLabel *area_;
    platform::RadioGroup *coats_;
    QList<ResultRow> rows_;
};

} // namespace construction
