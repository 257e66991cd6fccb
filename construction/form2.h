#pragma once

#include <QWidget>

namespace construction {

// The history window: created hidden at start and never shown. Its memo is made on its first
// showing, so that the window costs the start next to nothing.
class TForm2 : public QWidget {
public:
    TForm2();

    void setVisible(bool visible) override;
};

} // namespace construction
