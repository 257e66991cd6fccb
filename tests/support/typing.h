#pragma once

#include <QString>
#include <QTest>
#include <QWidget>

namespace testsupport {

// Types `text` into the widget key by key, as a user does; Cyrillic letters included
// (QTest::keyClicks handles ASCII only).
inline void typeText(QWidget *widget, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace testsupport
