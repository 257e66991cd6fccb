#include "numbers.h"

#include "errors.h"

#include <QLocale>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

namespace platform {

namespace {

// strtold must not follow the process's LC_NUMERIC: we hand it a normalised text with a point.
locale_t cLocale()
{
    static const locale_t loc = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return loc;
}

[[noreturn]] void invalidNumber(const QString &text)
{
    throw Error(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

} // namespace

long double parseInput(const QString &text)
{
    const QString separator = QLocale().decimalPoint();
    int i = 0;
    const int n = text.size();
    auto skipBlanks = [&] {
        while (i < n && text[i] == u' ')
            ++i;
    };

    QByteArray normal;
    skipBlanks();
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        normal += char(text[i++].unicode());
    int mantissaDigits = 0;
    while (i < n && isDigit(text[i])) {
        normal += char(text[i++].unicode());
        ++mantissaDigits;
    }
    if (!separator.isEmpty() && text.mid(i, separator.size()) == separator) {
        i += separator.size();
        normal += '.';
        while (i < n && isDigit(text[i])) {
            normal += char(text[i++].unicode());
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        invalidNumber(text);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        normal += 'e';
        ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            normal += char(text[i++].unicode());
        int exponentDigits = 0;
        while (i < n && isDigit(text[i])) {
            normal += char(text[i++].unicode());
            ++exponentDigits;
        }
        if (exponentDigits == 0)
            invalidNumber(text);
    }
    skipBlanks();
    if (i != n)
        invalidNumber(text);

    errno = 0;
    const long double value = strtold_l(normal.constData(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value))
        invalidNumber(text);
    return value;
}

QString formatGeneral(long double value, int precision, int exponentDigits)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
    if (value == 0)
        return QStringLiteral("0");
    precision = qBound(1, precision, 18);

    // The value's first 18 significant digits (all that the extended format holds), then the
    // rounding to `precision` digits on those decimal digits, halves away from zero.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    QByteArray digits;
    const char *p = buffer;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9')
            digits += *p;
    int exponent = std::atoi(p + 1) + 1; // value = 0.d1d2... * 10^exponent

    const bool roundUp = precision < digits.size() && digits[precision] >= '5';
    digits.truncate(precision);
    if (roundUp) {
        int k = precision - 1;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits.prepend('1');
            digits.truncate(precision);
            ++exponent;
        }
    }
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);

    const QString separator = QLocale().decimalPoint();
    QString out = value < 0 ? QStringLiteral("-") : QString();
    const QString d = QString::fromLatin1(digits);
    if (exponent > precision || exponent < -3) {
        out += d.left(1);
        if (d.size() > 1)
            out += separator + d.mid(1);
        const int e = exponent - 1;
        out += u'E';
        if (e < 0)
            out += u'-';
        out += QString::number(std::abs(e)).rightJustified(exponentDigits, u'0');
    } else if (exponent <= 0) {
        out += u'0' + separator + QString(-exponent, u'0') + d;
    } else if (d.size() <= exponent) {
        out += d + QString(exponent - d.size(), u'0');
    } else {
        out += d.left(exponent) + separator + d.mid(exponent);
    }
    return out;
}

namespace fp {

namespace {

long double checked(long double result, long double a, long double b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw Error(QStringLiteral("Invalid floating point operation"));
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw Error(QStringLiteral("Floating point overflow"));
    return result;
}

} // namespace

long double add(long double a, long double b) { return checked(a + b, a, b); }
long double sub(long double a, long double b) { return checked(a - b, a, b); }
long double mul(long double a, long double b) { return checked(a * b, a, b); }

long double div(long double a, long double b)
{
    if (b == 0) {
        if (a == 0 || std::isnan(a))
            throw Error(QStringLiteral("Invalid floating point operation"));
        throw Error(QStringLiteral("Floating point division by zero"));
    }
    return checked(a / b, a, b);
}

double toDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw Error(QStringLiteral("Floating point overflow"));
    return stored;
}

} // namespace fp

} // namespace platform
