/*
 * Converts floats and doubles to text that does not depend on the locale, and reads a number back
 * from the start of a text. plain rounds the value to the type's significant digits first, then
 * picks fixed or exponent form from that rounded magnitude, and rewrites every exponent through
 * exponentText. leadingNumber, namesZero and isNumeric all find the number with numberLength after
 * the same leading blanks, so they agree on where a number ends. When from_chars reports that a
 * value is out of range, leadingNumber falls back to outOfRangeValue.
 */
#include "platform/text/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace platform {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the number at `start` (sign, digits, fraction, exponent), 0 when
// there is none.
size_t numberLength(std::string_view text, size_t start)
{
    // Digits on both sides of the full stop count together, so "5." and ".5" are numbers, but "+"
    // or "." alone is not.
    size_t i = start;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++i;
        ++digits;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++i;
            ++digits;
        }
    }
    if (digits == 0)
        return 0;
    // The exponent is taken only when a digit follows it. For "1e+" the length stops before the
    // 'e' and covers "1" alone.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            while (j < text.size() && isDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - start;
}

// "1e+11" from to_chars becomes "1E+11"; the exponent keeps two digits at least.
std::string withWindowsExponent(std::string text)
{
    // to_chars always writes a sign after the 'e', so the exponent's digits start at e + 2. For
    // example, "1.5e-05" becomes "1.5E-05", and "1e+100" becomes "1E+100".
    const size_t e = text.find('e');
    if (e == std::string::npos)
        return text;
    long long power = 0;
    std::from_chars(text.data() + e + 2, text.data() + text.size(), power);
    return text.substr(0, e) + exponentText(text[e + 1] == '-' ? -power : power);
}

template <class T> std::string plain(T value, int digits, double largeLimit)
{
    // -0 also compares equal to 0, so it prints as "0" without a sign.
    if (value == 0)
        return "0";
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : (value < 0 ? "-Inf" : "Inf");
    char buffer[64];
    // Round to the digits first: the rounded value decides the form.
    auto [end, ec] = std::to_chars(
        buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
    (void)ec;
    double rounded = 0;
    std::from_chars(buffer, end, rounded);
    rounded = std::fabs(rounded);
    // The rounded value decides the form. For a double, 0.00001234 is below 1e-4, and
    // 1.23456789012346e+17 is at least 1e15, so both take exponent form.
    const bool exponentForm = rounded >= largeLimit || rounded < 1e-4;
    std::to_chars_result result;
    if (exponentForm) {
        result = std::to_chars(
            buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
        std::string text(buffer, result.ptr);
        if (text.find('e') == std::string::npos) {
            // general chose fixed form; force the exponent
            result = std::to_chars(
                buffer, buffer + sizeof buffer, value, std::chars_format::scientific, digits - 1);
            text.assign(buffer, result.ptr);
            const size_t e = text.find('e');
            std::string mantissa = text.substr(0, e);
            // Trailing zeros are trimmed only from a mantissa that has a full stop: "1.500000"
            // becomes "1.5", and "1.000" becomes "1".
            if (mantissa.find('.') != std::string::npos) {
                while (mantissa.back() == '0')
                    mantissa.pop_back();
                if (mantissa.back() == '.')
                    mantissa.pop_back();
            }
            text = mantissa + text.substr(e);
        }
        return withWindowsExponent(text);
    }
    // Fixed form comes from general with `digits` significant digits, which drops trailing zeros.
    // withWindowsExponent returns text that has no 'e' unchanged.
    result
        = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
    std::string text(buffer, result.ptr);
    return withWindowsExponent(text);
}

// from_chars leaves the value alone on overflow and underflow: tell which
// from the decimal magnitude (strtod would do it, but follows the locale).
double outOfRangeValue(std::string_view number)
{
    // The caller has already removed a leading '+', so only '-' needs checking here.
    const bool negative = number[0] == '-';
    if (negative)
        number.remove_prefix(1);
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool down = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.remove_prefix(1);
        std::from_chars(digits.data(), digits.data() + digits.size(), exponent);
        if (down)
            exponent = -exponent;
    }
    // position of the first significant digit relative to the decimal point
    const size_t point = mantissa.find('.');
    const long integerDigits
        = static_cast<long>(point == std::string_view::npos ? mantissa.size() : point);
    // leading is where the first nonzero digit sits relative to the full stop. For "123.4" it is
    // 3, and for "0.001" it is 1 - 3 = -2.
    long leading = integerDigits;
    for (char c : mantissa) {
        if (c == '.')
            continue;
        if (c != '0')
            break;
        --leading;
    }
    // A positive sum means the number is too large, giving infinity; otherwise it is too small,
    // giving zero. For example, "1e400" gives 1 + 400 and so infinity, while "0.001e-400" gives -2
    // - 400 and so 0.
    const double magnitude = leading + exponent > 0 ? HUGE_VAL : 0.0;
    return negative ? -magnitude : magnitude;
}

}

std::string exponentText(long long power)
{
    // A single digit gets a leading nought: 5 gives "E+05", -18 gives "E-18", and 0 gives "E+00".
    std::string digits = std::to_string(power < 0 ? -power : power);
    if (digits.size() < 2)
        digits.insert(0, "0");
    return std::string("E") + (power < 0 ? '-' : '+') + digits;
}

// A float keeps 7 significant digits and switches to exponent form from 1e7 upward; a double keeps
// 15 and switches from 1e15.
std::string plainText(float value) { return plain(value, 7, 1e7); }

std::string plainText(double value) { return plain(value, 15, 1e15); }

QString plainQText(float value) { return QString::fromStdString(plainText(value)); }

QString plainQText(double value) { return QString::fromStdString(plainText(value)); }

double leadingNumber(std::string_view text)
{
    // Only spaces and tabs count as blanks.
    size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const size_t length = numberLength(text, start);
    if (length == 0)
        return 0;
    std::string_view number = text.substr(start, length);
    // from_chars does not accept a leading '+', so it is stripped here; a '-' is left for
    // from_chars to read.
    if (number[0] == '+')
        number.remove_prefix(1);
    double value = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)ptr;
    // On overflow or underflow, from_chars leaves value at 0, so the magnitude is worked out from
    // the digits instead.
    if (ec == std::errc::result_out_of_range)
        return outOfRangeValue(number);
    return value;
}

double leadingNumber(const QString &text) { return leadingNumber(text.toStdString()); }

bool namesZero(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    // When the text does not start with a number, the mantissa is empty and holds no nonzero
    // digit, so the result is also true.
    const std::string_view number = text.substr(start, numberLength(text, start));
    const std::string_view mantissa = number.substr(0, number.find_first_of("eE"));
    return mantissa.find_first_of("123456789") == std::string_view::npos;
}

bool namesZero(const QString &text) { return namesZero(text.toStdString()); }

bool isNumeric(std::string_view text)
{
    size_t start = 0;
    while (start < text.size() && isBlank(text[start]))
        ++start;
    const size_t length = numberLength(text, start);
    if (length == 0)
        return false;
    // Only blanks may follow the number. "1e" fails because numberLength stops before the 'e'.
    for (size_t i = start + length; i < text.size(); ++i) {
        if (!isBlank(text[i]))
            return false;
    }
    return true;
}

bool isNumeric(const QString &text) { return isNumeric(text.toStdString()); }

}
