#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace platform {

// The plain number-to-text conversion: the shortest text of at most 7
// significant digits for a float and 15 for a double, full stop as decimal
// point, "-" for negatives, "E+11" style exponents only where plain digits
// would not serve (magnitude at or above 1E+7 for a float, 1E+15 for a double,
// or below 1E-4). Never depends on the locale.
std::string plainText(float value);
std::string plainText(double value);
QString plainQText(float value);
QString plainQText(double value);

// The exponent as the plain texts write it: "E+19", "E-05", two digits at
// least.
std::string exponentText(long long power);

// The number at the start of a text: blanks, sign, digits, a full-stop
// fraction and an exponent; 0 when the text does not begin with a number.
double leadingNumber(std::string_view text);
double leadingNumber(const QString &text);
inline double leadingNumber(const char *text) { return leadingNumber(std::string_view(text)); }

// True when the digits of the number at the start of the text (its exponent
// aside) are all zero: "0", "-0.0", "0E5". "1E-400" is not zero, although it
// reads as 0.
bool namesZero(std::string_view text);
bool namesZero(const QString &text);
inline bool namesZero(const char *text) { return namesZero(std::string_view(text)); }

// True when the whole text, blanks around it aside, is one number that
// leadingNumber reads entirely. "inf", "nan", hex and a decimal comma are not
// numbers.
bool isNumeric(std::string_view text);
bool isNumeric(const QString &text);
inline bool isNumeric(const char *text) { return isNumeric(std::string_view(text)); }

}
