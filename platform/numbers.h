#pragma once

#include <QString>

namespace platform {

// Converts a user's number: blanks around, an optional sign, digits with the locale's decimal
// separator (QLocale()), an optional exponent. Anything else, or a value beyond the extended range,
// throws Error("'<text>' is not a valid floating point value").
long double parseInput(const QString &text);

// The general number format: `precision` significant digits, halves away from zero, fixed notation
// from 1e-4 up to `precision` digits before the separator, otherwise scientific with the exponent
// padded to at least `exponentDigits` digits (0 = no padding).
QString formatGeneral(long double value, int precision, int exponentDigits = 0);

// Extended arithmetic that raises the processor's three floating-point errors as Error.
namespace fp {
long double add(long double a, long double b);
long double sub(long double a, long double b);
long double mul(long double a, long double b);
long double div(long double a, long double b);
// Storing into a double-precision variable: a value beyond its range overflows.
double toDouble(long double value);
} // namespace fp

} // namespace platform
