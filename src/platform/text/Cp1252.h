#pragma once

#include <QString>

#include <string>

namespace platform {

// Code page 1252 is the byte form of the help files and of the export; the
// model itself holds UTF-8.
QString fromCp1252(const std::string &text);
// A character that code page 1252 lacks becomes "?".
std::string toCp1252(const QString &text);

}
