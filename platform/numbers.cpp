#include "numbers.h"

#include "errors.h"

#include <QLocale>
#include <QVarLengthArray>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

using namespace Qt::Literals::StringLiterals;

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
    throw Error(u"'%1' is not a valid floating point value"_s.arg(text));
}

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

constexpr int SignificantDigits = 18; // all that the extended format holds

__extension__ typedef unsigned __int128 Wide;

// numerator / denominator rounded to nearest, ties to even, as the C library's printf rounds.
Wide divideRounded(Wide numerator, Wide denominator)
{
    const Wide quotient = numerator / denominator;
    const Wide twiceRest = 2 * (numerator % denominator);
    return quotient + (twiceRest > denominator || (twiceRest == denominator && (quotient & 1)));
}

// The first 18 significant digits of a positive finite value, rounded as printf("%.17Le") rounds
// them, into `digits`; returns the exponent: value ~ 0.d1d2...d18 * 10^exponent. Between 2^-6 and
// 2^127 (all results of a page) the digits come exactly from 128-bit integers, much faster than
// from printf, which writes the others.
int significantDigits(long double value, char *digits)
{
    int binaryExponent = 0;
    const long double fraction = std::frexp(value, &binaryExponent); // value = fraction * 2^binaryExponent
    if (binaryExponent < -5 || binaryExponent > 127) {
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.17Le", value);
        int count = 0;
        const char *p = buffer;
        for (; *p != 'e'; ++p)
            if (*p != '.')
                digits[count++] = *p;
        return std::atoi(p + 1) + 1;
    }
    // value = mantissa * 2^shift, and 10^power <= value < 10^(power + 2).
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
    const int shift = binaryExponent - 64;
    int power = int(std::floor((binaryExponent - 1) * 0.30102999566398120)); // log10(2)
    constexpr std::uint64_t Least = 100'000'000'000'000'000;                 // 10^17
    Wide scaled;                                                             // value * 10^(17 - power)
    for (;;) {
        Wide numerator = mantissa, denominator = 1;
        for (int k = power; k < 17; ++k)
            numerator *= 10;
        for (int k = 17; k < power; ++k)
            denominator *= 10;
        if (shift >= 0)
            numerator <<= shift;
        else
            denominator <<= -shift;
        if (numerator / denominator >= 10 * Wide(Least)) {
            ++power; // the value is 10^(power + 1) or more
            continue;
        }
        scaled = divideRounded(numerator, denominator);
        break;
    }
    if (scaled == 10 * Wide(Least)) { // rounded up to the next power of ten
        scaled = Least;
        ++power;
    }
    auto integer = static_cast<std::uint64_t>(scaled);
    for (int k = SignificantDigits - 1; k >= 0; --k, integer /= 10)
        digits[k] = char('0' + integer % 10);
    return power + 1;
}

} // namespace

long double parseInput(const QString &text)
{
    const QString separator = QLocale().decimalPoint();
    const qsizetype n = text.size();
    // The text with a point for the separator: no character gives more than one, so n + 1 with the end.
    QVarLengthArray<char, 64> normal(n + 1);
    char *out = normal.data();
    qsizetype i = 0;
    auto skipBlanks = [&] {
        while (i < n && text[i] == u' ')
            ++i;
    };
    auto copySign = [&] {
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            *out++ = char(text[i++].unicode());
    };
    auto copyDigits = [&] {
        const qsizetype first = i;
        while (i < n && isDigit(text[i]))
            *out++ = char(text[i++].unicode());
        return i - first;
    };

    skipBlanks();
    copySign();
    qsizetype mantissaDigits = copyDigits();
    if (!separator.isEmpty() && QStringView(text).sliced(i).startsWith(separator)) {
        i += separator.size();
        *out++ = '.';
        mantissaDigits += copyDigits();
    }
    if (mantissaDigits == 0)
        invalidNumber(text);
    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        *out++ = 'e';
        ++i;
        copySign();
        if (copyDigits() == 0)
            invalidNumber(text);
    }
    skipBlanks();
    if (i != n)
        invalidNumber(text);
    *out = '\0';

    errno = 0;
    const long double value = strtold_l(normal.constData(), nullptr, cLocale());
    if (errno == ERANGE && std::isinf(value))
        invalidNumber(text);
    return value;
}

QString formatGeneral(long double value, int precision, int exponentDigits)
{
    if (std::isnan(value))
        return u"NAN"_s;
    if (std::isinf(value))
        return value < 0 ? u"-INF"_s : u"INF"_s;
    if (value == 0)
        return u"0"_s;
    precision = qBound(1, precision, 18);

    // The value's first 18 significant digits, then the rounding to `precision` digits on those
    // decimal digits, halves away from zero.
    char digits[SignificantDigits];
    int exponent = significantDigits(std::fabs(value), digits); // value = 0.d1d2... * 10^exponent
    const bool roundUp = precision < SignificantDigits && digits[precision] >= '5';
    int count = precision;
    if (roundUp) {
        int k = count - 1;
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits[0] = '1'; // 99..9 became 100..0: one digit more, the last one dropped
            ++exponent;
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    // Written in place: the sign, the digits, the separator, up to three zeros or the exponent.
    const QString separator = QLocale().decimalPoint();
    QVarLengthArray<char16_t, 64> text(32 + separator.size() + std::max(exponentDigits, 0));
    char16_t *out = text.data();
    auto put = [&](const char *from, int size) {
        for (int k = 0; k < size; ++k)
            *out++ = char16_t(from[k]);
    };
    auto putSeparator = [&] { out = std::copy(separator.utf16(), separator.utf16() + separator.size(), out); };
    auto putZeros = [&](int size) {
        for (int k = 0; k < size; ++k)
            *out++ = u'0';
    };
    if (value < 0)
        *out++ = u'-';
    if (exponent > precision || exponent < -3) {
        put(digits, 1);
        if (count > 1) {
            putSeparator();
            put(digits + 1, count - 1);
        }
        const int e = exponent - 1;
        *out++ = u'E';
        if (e < 0)
            *out++ = u'-';
        char exponentText[8];
        const int exponentLength = std::snprintf(exponentText, sizeof exponentText, "%d", std::abs(e));
        putZeros(exponentDigits - exponentLength);
        put(exponentText, exponentLength);
    } else if (exponent <= 0) {
        put("0", 1);
        putSeparator();
        putZeros(-exponent);
        put(digits, count);
    } else if (count <= exponent) {
        put(digits, count);
        putZeros(exponent - count);
    } else {
        put(digits, exponent);
        putSeparator();
        put(digits + exponent, count - exponent);
    }
    return QStringView(text.constData(), out - text.constData()).toString();
}

namespace fp {

namespace {

long double checked(long double result, long double a, long double b)
{
    if (std::isnan(result) && !std::isnan(a) && !std::isnan(b))
        throw Error(u"Invalid floating point operation"_s);
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b))
        throw Error(u"Floating point overflow"_s);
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
            throw Error(u"Invalid floating point operation"_s);
        throw Error(u"Floating point division by zero"_s);
    }
    return checked(a / b, a, b);
}

double toDouble(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored) && std::isfinite(value))
        throw Error(u"Floating point overflow"_s);
    return stored;
}

} // namespace fp

} // namespace platform
