#pragma once

#include "clicklabel.h"

#include <QUrl>

namespace platform {

// A blue caption with a hand cursor that opens its web address in the user's browser when clicked.
class LinkLabel : public ClickLabel {
    Q_OBJECT
public:
    LinkLabel(const QString &name, const QString &caption, const QUrl &url, QWidget *parent = nullptr);

    QUrl url() const { return url_; }
    // Opens the address, as a click does.
    void click() const;

private:
    QUrl url_;
};

} // namespace platform
