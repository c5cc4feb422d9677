#pragma once

#include <QString>

#include <string>

namespace platform {

// The model keeps its texts in code page 1252; the windows show QStrings.
QString fromCp1252(const std::string &text);
// A character that code page 1252 lacks becomes "?".
std::string toCp1252(const QString &text);

}
