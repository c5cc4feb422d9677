#pragma once

#include <string>

// The display text of a computed value by its magnitude band. The argument's
// precision decides the digits: 7 significant for a float, 15 for a double.
// The empty text where no band holds (NaN, infinities).
std::string FormatValue(float value);
std::string FormatValue(double value);
