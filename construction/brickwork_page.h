#pragma once

#include "sheet.h"

namespace construction {

// Solid clay-brick walls: the volume of the brickwork and the bricks, mortar and wooden plugs it takes.
class BrickworkPage : public QWidget {
public:
    BrickworkPage(HistoryLog &history, QWidget *parent);

    // Writes the wall's thickness (an index of BrickworkWalls) into Edit3 and takes its norms for
    // the next calculations.
    void chooseWall(int wall);

private:
    void BitBtn9Click();
    void BitBtn8Click();

    HistoryLog &history_;
    platform::Edit *thickness_;
    QList<platform::Edit *> typed_; // Edit1, Edit2, Edit4, Edit5, Edit6, Edit7
    QList<ResultRow> rows_;         // volume, bricks, mortar, plugs
    int wall_ = 0;
};

} // namespace construction
