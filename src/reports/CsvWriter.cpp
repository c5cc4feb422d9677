/*
 * Turns values into cells, and lines into code page 1252 bytes kept in m_bytes, counting each line
 * appended.
 */
#include "reports/CsvWriter.h"

#include "model/FormatValue.h"
#include "platform/text/Cp1252.h"
#include "platform/text/NumberText.h"

#include <QString>

#include <cmath>

namespace {

// Needs a non-empty text, since front() of an empty string is undefined. A negative number keeps
// its minus as its first character, so "2" becomes " 2 " and "-2" becomes "-2 ", and the digits
// line up.
std::string framed(const std::string &plain)
{
    return (plain.front() == '-' ? plain : ' ' + plain) + ' ';
}

}

void CsvWriter::line(std::string_view content)
{
    m_bytes.append(platform::toCp1252(
        QString::fromUtf8(content.data(), static_cast<qsizetype>(content.size()))));
    m_bytes.append("\r\n");
    ++m_lines;
}

void CsvWriter::emptyLines(int count)
{
    for (int i = 0; i < count; ++i)
        line();
}

std::string CsvWriter::num(float value)
{
    return framed(std::isfinite(value) ? platform::plainText(value) : NotFiniteText);
}

std::string CsvWriter::num(double value)
{
    return framed(std::isfinite(value) ? platform::plainText(value) : NotFiniteText);
}

std::string CsvWriter::num(int16_t value) { return framed(std::to_string(value)); }

std::string CsvWriter::text(const std::string &utf8)
{
    // Text with none of these characters is returned as it stands, unquoted.
    if (utf8.find_first_of(",\"\r\n") == std::string::npos)
        return utf8;
    std::string quoted = "\"";
    for (const char c : utf8) {
        // Each double quote is doubled inside the quotes, so a"b becomes "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}
