#pragma once

#include "sheet.h"

namespace construction {

// Sowing perennial grass: the plot, the sowing method and the material rows; the program holds
// no sowing norms, so its calculate button has no action.
class GrassPage : public QWidget {
public:
    explicit GrassPage(QWidget *parent);

private:
    void BitBtn3Click();

    QList<ResultRow> rows_;
};

} // namespace construction
