#pragma once

#include <platform/errors.h>

#include <QString>

// The message of the error that a calculation raises, or "<none>" when it raises none.
template <typename Calculation>
QString raised(Calculation calculate)
{
    try {
        calculate();
    } catch (const platform::Error &error) {
        return error.message();
    }
    return "<none>";
}

// The conversion error of a typed text.
inline QString notANumber(const QString &text) { return "'" + text + "' is not a valid floating point value"; }
