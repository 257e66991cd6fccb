#pragma once

#include <QWidget>

class QLabel;

namespace construction {

// The home page: the program's picture, its build and a few words on its sources.
class HomePage : public QWidget {
public:
    explicit HomePage(QWidget *parent);
};

// The section page: photographs of building works above the title of the chosen section.
class SectionPage : public QWidget {
public:
    explicit SectionPage(QWidget *parent);
    void setTitle(const QString &title);

private:
    QLabel *title_;
};

} // namespace construction
