#pragma once

#include "page_host.h"

#include <platform/pageframe.h>

namespace metal {

// A calculator page of the metal calculator's page frame, named "abcPage<number>".
// Its status text is what the status line shows while the mouse moves over the page.
class CalcPage : public platform::Page {
    Q_OBJECT
public:
    CalcPage(int number, const QString &statusText, PageHost &host, QWidget *parent = nullptr);

    int number() const { return number_; }
    virtual QString statusText() const { return statusText_; }
    PageHost &host() const { return host_; }

private:
    int number_;
    QString statusText_;
    PageHost &host_;
};

} // namespace metal
