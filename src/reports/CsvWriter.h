#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Builds the export in memory, line by line, as code page 1252 bytes with
// CR LF endings, so that nothing reaches the disk until the whole file stands.
// Lines are given in UTF-8, as the model holds its texts; a character that the
// code page lacks is written as "?".
class CsvWriter
{
public:
    // Appends one line: the given UTF-8 text in code page 1252, then CR LF.
    void line(std::string_view content = {});
    void emptyLines(int count);

    const std::string &bytes() const { return m_bytes; }
    int lineCount() const { return m_lines; }

    // A number cell: a blank (or the minus sign) before the plain text, one
    // blank after it. A value that is not finite is written as NotFiniteText.
    static std::string num(float value);
    static std::string num(double value);
    static std::string num(int16_t value);

    // A text cell as it stands, quoted only when it holds a comma, a double
    // quote, CR or LF, which would otherwise shift the cells or split the line.
    static std::string text(const std::string &utf8);

private:
    std::string m_bytes;
    int m_lines = 0;
};
