#include "model/FormatValue.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// Nearest double to 0.01: a float 0.01 widens to just below it.
constexpr double HundredthEdge = 0.01;

enum class Pattern { Scientific, Integer, TwoDecimals, FourDecimals, Zero, None };

Pattern bandOf(double v)
{
    const double a = std::fabs(v);
    if (std::isnan(v) || std::isinf(v))
        return Pattern::None;
    if (a == 0)
        return Pattern::Zero;
    if (a > 100000)
        return Pattern::Scientific;
    if (a >= 100)
        return Pattern::Integer;
    if (a >= 1)
        return Pattern::TwoDecimals;
    if (a >= HundredthEdge)
        return Pattern::FourDecimals;
    return Pattern::Scientific;
}

// A positive number as significant digits and the decimal exponent of the
// first one: value = d1.d2d3... * 10^exponent.
struct Decimal
{
    std::string digits;
    int exponent = 0;
};

template <class T> Decimal decimalForm(T magnitude, int significant)
{
    char buffer[64];
    const auto result = std::to_chars(
        buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, significant - 1);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    Decimal d;
    for (size_t i = 0; i < e; ++i) {
        if (text[i] != '.')
            d.digits += text[i];
    }
    const char *exponent = text.c_str() + e + 1;
    const bool negative = *exponent == '-';
    std::from_chars(exponent + 1, text.c_str() + text.size(), d.exponent);
    if (negative)
        d.exponent = -d.exponent;
    return d;
}

// Keeps the digits down to the `keep`th, rounding half away from zero on the
// decimal digits themselves (not on the binary value); a carry out of the
// first digit adds a leading 1 and raises the exponent.
void roundTo(Decimal &d, int keep)
{
    if (static_cast<size_t>(keep) >= d.digits.size()) {
        d.digits.append(keep - d.digits.size(), '0');
        return;
    }
    const bool up = d.digits[keep] >= '5';
    d.digits.resize(keep);
    if (!up)
        return;
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') {
        d.digits[i] = '0';
        --i;
    }
    if (i >= 0) {
        ++d.digits[i];
    } else {
        // All nines: one digit more, which the exponent accounts for.
        d.digits.insert(0, "1");
        ++d.exponent;
    }
}

std::string fixed(Decimal d, int decimals)
{
    roundTo(d, d.exponent + 1 + decimals);
    // Left-pad so there is at least one integer digit.
    int integerDigits = d.exponent + 1;
    if (integerDigits < 1) {
        d.digits.insert(0, static_cast<size_t>(1 - integerDigits), '0');
        integerDigits = 1;
    }
    std::string text = d.digits.substr(0, integerDigits);
    if (decimals > 0)
        text += '.' + d.digits.substr(integerDigits, decimals);
    return text;
}

std::string scientific(Decimal d)
{
    roundTo(d, 3);
    std::string exponent = std::to_string(std::abs(d.exponent));
    if (exponent.size() < 2)
        exponent.insert(0, "0");
    return d.digits.substr(0, 1) + '.' + d.digits.substr(1, 2) + 'E' + (d.exponent < 0 ? '-' : '+')
        + exponent;
}

template <class T> std::string format(T value, int significant)
{
    const Pattern pattern = bandOf(static_cast<double>(value));
    if (pattern == Pattern::None)
        return NotFiniteText;
    if (pattern == Pattern::Zero)
        return "0";
    const Decimal d = decimalForm(std::fabs(value), significant);
    std::string text;
    switch (pattern) {
    case Pattern::Scientific:
        text = scientific(d);
        break;
    case Pattern::Integer:
        text = ' ' + fixed(d, 0);
        break;
    case Pattern::TwoDecimals:
        text = ' ' + fixed(d, 2);
        break;
    case Pattern::FourDecimals:
        text = fixed(d, 4);
        break;
    default:
        break;
    }
    return value < 0 ? '-' + text : text;
}

}

std::string FormatValue(float value) { return format(value, 7); }

std::string FormatValue(double value) { return format(value, 15); }
