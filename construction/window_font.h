#pragma once

#include <platform/fonts.h>

#include <QFont>

namespace construction {

using namespace Qt::Literals::StringLiterals;

// The font of both windows, Arial 8 pt: their layouts are drawn in its pixels.
inline QFont windowFont()
{
    QFont font = platform::font(u"Arial"_s);
    font.setPixelSize(11);
    return font;
}

} // namespace construction
