#pragma once

#include <QWidget>

namespace construction {

// The history window: created hidden at start and never shown.
class TForm2 : public QWidget {
public:
    TForm2();
};

} // namespace construction
