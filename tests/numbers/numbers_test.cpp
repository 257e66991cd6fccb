/*
 * Tests the platform number routines in three parts. parseInput reads text with the locale's
 * decimal separator and throws Error with the conversion message for anything else. formatGeneral
 * is checked against a fixed table and against a reference built from printf's digits over a large
 * generated set of values. The fp operations must raise the overflow, division-by-zero and
 * invalid-operation errors.
 */
#include <platform/errors.h>
#include <platform/numbers.h>

#include <QLocale>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace Qt::Literals::StringLiterals;

using platform::Error;
using platform::formatGeneral;
using platform::parseInput;

namespace {

struct Accepted {
    const char *text;
    long double value;
};

TEST(ParseInput, AcceptsTheNumberForms)
{
    // 1e4000 is accepted as a long double value while 1e5000 is rejected, and 1e-5000 reads as
    // zero: too large is an error, too small is not. -0,0 passes because negative zero compares
    // equal to 0.
    const Accepted cases[] = {
        {"1", 1.0L},     {"  2,5  ", 2.5L},   {"-3", -3.0L},    {"+4,25", 4.25L},  {"1e3", 1000.0L},
        {"1E-2", 0.01L}, {"2,5e+2", 250.0L},  {",5", 0.5L},     {"5,", 5.0L},      {"0", 0.0L},
        {"-0,0", 0.0L},  {"1e4000", 1e4000L}, {"00012", 12.0L}, {"1e-5000", 0.0L},
    };
    for (const auto &c : cases)
        EXPECT_EQ(parseInput(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ParseInput, RejectsEverythingElseWithTheConversionMessage)
{
    // Only spaces are trimmed: a tab on either side is rejected. Also rejected are the dot
    // separator, grouped digits, a bare exponent, inf and nan, hex, and a non-ASCII digit.
    const char *rejected[] = {"",    " ",   "abc", "2.5",    "1 000",   "1,2,3", "--1", "+-1",
                              "1e",  "1e+", "e5",  ",",      "inf",     "nan",   "INF", "0x10",
                              "$10", "1\t", "\t1", "1e5000", "-1e5000", "1 e5",  "١"};
    for (const char *text : rejected) {
        try {
            parseInput(QString::fromUtf8(text));
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Error &e) {
            EXPECT_EQ(e.message(), u"'%1' is not a valid floating point value"_s.arg(QString::fromUtf8(text)));
        }
    }
}

TEST(ParseInput, FollowsTheLocaleSeparator)
{
    // Keeps the default locale so it can be restored; the final check needs a default that uses
    // the comma.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(parseInput("2.5"), 2.5L);
    EXPECT_THROW(parseInput("2,5"), Error);
    QLocale::setDefault(saved);
    EXPECT_EQ(parseInput("2,5"), 2.5L);
}

// precision is the number of significant digits; exponentDigits is the minimum width of the
// exponent, padded with zeros.
struct Formatted {
    long double value;
    int precision;
    int exponentDigits;
    const char *text;
};

TEST(FormatGeneral, WritesTheGeneralFormat)
{
    // Fixed notation is used when the rounded value is at least 1e-4 and its integer digits fit
    // within precision; otherwise the value is written with E. With p 4, 9999.5 rounds to 10000,
    // which has five digits, so it becomes 1E4. 0.000099995 rounds up to 0,0001 and stays fixed.
    // Padding never cuts an exponent: 123 keeps three digits at width 2.
    const Formatted cases[] = {
        // fixed notation, trailing zeros dropped, leading 0 below 1
        {16.9L, 15, 0, "16,9"},
        {69.75L, 15, 0, "69,75"},
        {329.0L, 15, 0, "329"},
        {0.000169L, 15, 0, "0,000169"},
        {0.17751L, 15, 0, "0,17751"},
        // the 1e-4 boundary
        {0.0001L, 15, 0, "0,0001"},
        {0.00009L, 15, 0, "9E-5"},
        {0.000099995L, 4, 0, "0,0001"},
        // the 10^p boundary
        {999999999999999.0L, 15, 0, "999999999999999"},
        {1e15L, 15, 0, "1E15"},
        {7.76e21L, 15, 0, "7,76E21"},
        {9999.0L, 4, 0, "9999"},
        {9999.5L, 4, 0, "1E4"},
        {16000.0L, 4, 0, "1,6E4"},
        {80300.0L, 4, 0, "8,03E4"},
        // halves away from zero
        {0.125L, 2, 0, "0,13"},
        {-0.125L, 2, 0, "-0,13"},
        {2.5L, 1, 0, "3"},
        {71.428571L, 4, 0, "71,43"},
        {1.00005L, 5, 0, "1,0001"},
        // p = 15 rounding of an inexact product
        {0.1L + 0.2L, 15, 0, "0,3"},
        {1.0L / 3.0L, 15, 0, "0,333333333333333"},
        {2.0L / 3.0L, 15, 0, "0,666666666666667"},
        // negative and zero
        {-16.9L, 15, 0, "-16,9"},
        {0.0L, 15, 0, "0"},
        {-0.0L, 15, 0, "0"},
        {-9e-5L, 15, 0, "-9E-5"},
        // exponent padding
        {16000.0L, 4, 0, "1,6E4"},
        {16000.0L, 4, 1, "1,6E4"},
        {16000.0L, 4, 2, "1,6E04"},
        {16000.0L, 4, 3, "1,6E004"},
        {16000.0L, 4, 4, "1,6E0004"},
        {0.00001234L, 4, 3, "1,234E-005"},
        {1.5e123L, 4, 2, "1,5E123"},
        {1e300L * 1e300L, 15, 0, "1E600"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(formatGeneral(c.value, c.precision, c.exponentDigits).toStdString(), c.text)
            << "value " << double(c.value) << " p " << c.precision << " d " << c.exponentDigits;
}

// The general format built the plain way: printf's first 18 significant digits, rounded to
// `precision` on those digits, then laid out with QString operations.
QString generalFromPrintf(long double value, int precision, int exponentDigits)
{
    char buffer[64];
    // %.17Le gives 18 significant digits of the absolute value, in the form d.ddd…e±XX.
    std::snprintf(buffer, sizeof buffer, "%.17Le", std::fabs(value));
    QByteArray digits = QByteArray(buffer).left(QByteArray(buffer).indexOf('e')).replace(".", "");
    // One is added so the exponent counts the digits before the decimal point: 1.6e+04 gives 5.
    int exponent = std::atoi(std::strchr(buffer, 'e') + 1) + 1;
    // Rounds half up on the first dropped digit; at precision 18 nothing is dropped.
    const bool roundUp = precision < digits.size() && digits[precision] >= '5';
    digits.truncate(precision);
    if (roundUp) {
        int k = precision - 1;
        // Carry: 9999.5 at p 4 keeps 9999, every 9 turns to 0, k reaches -1, the digits become
        // 1000 and the exponent rises from 4 to 5.
        while (k >= 0 && digits[k] == '9')
            digits[k--] = '0';
        if (k >= 0) {
            ++digits[k];
        } else {
            digits = '1' + digits.left(precision - 1);
            ++exponent;
        }
    }
    // Trailing zeros are dropped, keeping one digit, so zero stays "0".
    while (digits.size() > 1 && digits.endsWith('0'))
        digits.chop(1);
    const QString d = QString::fromLatin1(digits);
    const QString separator = QLocale().decimalPoint();
    // Negative zero is not below zero, so it gets no minus sign, as the table expects.
    QString out = value < 0 ? "-" : "";
    // E form when there are too many integer digits or the value is below 1e-4: 0.0001 has
    // exponent -3 and is fixed, 0.00009 has -4 and becomes 9E-5.
    if (exponent > precision || exponent < -3) {
        out += d.left(1) + (d.size() > 1 ? separator + d.mid(1) : QString()) + "E" + (exponent - 1 < 0 ? "-" : "")
               + QString::number(std::abs(exponent - 1)).rightJustified(exponentDigits, u'0');
    } else if (exponent <= 0) {
        // Below 1: 0.000169 has exponent -3, giving "0," then three zeros then 169.
        out += "0" + separator + QString(-exponent, u'0') + d;
    } else if (d.size() <= exponent) {
        // Integers are padded with zeros up to the exponent: 16000 at p 15 is digits 16 and
        // exponent 5.
        out += d + QString(exponent - d.size(), u'0');
    } else {
        out += d.left(exponent) + separator + d.mid(exponent);
    }
    return out;
}

// Every kind of value, at every precision: random values over a range of exponents wider than the
// results of any page, powers of ten and their neighbours, and values halfway between two 18-digit
// numbers (printf rounds those to the even one).
TEST(FormatGeneral, WritesWhatPrintfsDigitsGiveForEveryValue)
{
    QList<long double> values;
    // A fixed seed makes the same values come back on every run.
    std::mt19937_64 random(20240611);
    for (int i = 0; i < 200000; ++i) {
        // Sets the top bit of 64 random bits and scales by 2^-64, giving a mantissa in [0.5, 1).
        const long double mantissa = std::ldexp(static_cast<long double>(random() | (1ULL << 63)), -64);
        // Binary exponents from -40 to 159; every seventh value is negative.
        values << std::ldexp(mantissa, int(random() % 200) - 40) * (i % 7 == 0 ? -1 : 1);
    }
    for (int power = -30; power <= 45; ++power) {
        const long double ten = std::pow(10.0L, power);
        // Powers of ten and their nearest neighbours on both sides test the notation boundaries.
        values << ten << std::nextafter(ten, 0.0L) << std::nextafter(ten, 1e50L);
    }
    for (const long double half :
         {1e18L + 5, 1e18L + 15, 123456789012345678.5L, 123456789012345677.5L, 999999999999999999.5L,
          9999999999999999995.0L, 0.0156250L, 0.015625L * 3, 170141183460469231731687303715884105727.0L})
        values << half << std::nextafter(half, 0.0L) << std::nextafter(half, 1e50L);

    for (const long double value : values) {
        for (const int precision : {1, 4, 15, 17, 18}) {
            // Exponent padding is tried only at precision 4, which keeps the number of
            // combinations down.
            const int exponentDigits = precision == 4 ? 3 : 0;
            ASSERT_EQ(formatGeneral(value, precision, exponentDigits).toStdString(),
                      generalFromPrintf(value, precision, exponentDigits).toStdString())
                << std::hexfloat << value << " p " << precision;
        }
    }
}

TEST(Arithmetic, RaisesTheThreeFloatingPointErrors)
{
    // Returns the message of the Error thrown by f, or "no error" if f returns normally.
    const auto message = [](auto &&f) {
        try {
            f();
        } catch (const Error &e) {
            return e.message();
        }
        return u"no error"_s;
    };
    EXPECT_EQ(message([] { platform::fp::mul(1e4000L, 1e1000L); }), "Floating point overflow");
    EXPECT_EQ(message([] { platform::fp::add(1e4932L, 1e4932L); }), "Floating point overflow");
    EXPECT_EQ(message([] { platform::fp::div(1.0L, 0.0L); }), "Floating point division by zero");
    EXPECT_EQ(message([] { platform::fp::div(0.0L, 0.0L); }), "Invalid floating point operation");
    EXPECT_EQ(message([] { platform::fp::toDouble(1e400L); }), "Floating point overflow");
    // An ordinary product gives exactly what the plain operator gives.
    EXPECT_EQ(platform::fp::mul(2.5L, 27.9L), 2.5L * 27.9L);
    // Below double's range the conversion gives zero, with no error.
    EXPECT_EQ(platform::fp::toDouble(1e-400L), 0.0);
}

} // namespace
