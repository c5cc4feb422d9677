#pragma once

#include <string>

// How every output writes a result that is not a finite number: plain ASCII,
// so it reads the same in any code page, and short enough for any cell.
inline constexpr char NotFiniteText[] = "n/a";

// The display text of a computed value by its magnitude band. The argument's
// precision decides the digits: 7 significant for a float, 15 for a double.
// NotFiniteText where no band holds (NaN, infinities).
std::string FormatValue(float value);
std::string FormatValue(double value);
