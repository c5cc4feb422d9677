/*
 * Converts between code page 1252 bytes and QString: bytes map one to one onto code points except
 * 0x80 to 0x9F, which go through the table; writing back searches that table for characters
 * outside Latin-1.
 */
#include "platform/text/Cp1252.h"

namespace platform {

namespace {
// Code page 1252 bytes 0x80 to 0x9F; 0 where the code page has no character.
constexpr char16_t HighControls[32] = {
    0x20AC,
    0,
    0x201A,
    0x0192,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x02C6,
    0x2030,
    0x0160,
    0x2039,
    0x0152,
    0,
    0x017D,
    0,
    0,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x02DC,
    0x2122,
    0x0161,
    0x203A,
    0x0153,
    0,
    0x017E,
    0x0178,
};
}

// Byte 0x85 reads HighControls[5]; a byte whose entry is 0, and every other byte, becomes the code
// point of equal value.
QString fromCp1252(const std::string &text)
{
    QString result;
    result.reserve(static_cast<qsizetype>(text.size()));
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x80 && byte < 0xA0 && HighControls[byte - 0x80] != 0)
            result += QChar(HighControls[byte - 0x80]);
        else
            result += QChar(static_cast<char16_t>(byte));
    }
    return result;
}

std::string toCp1252(const QString &text)
{
    std::string result;
    result.reserve(static_cast<size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = text[i].unicode();
        // A surrogate pair is one character beyond U+FFFF and so one "?"; a lone surrogate falls
        // through to the table search and also becomes "?".
        if (QChar::isHighSurrogate(code) && i + 1 < text.size()
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            ++i; // one character outside the code page
            result += '?';
            continue;
        }
        if (code < 0x80 || (code >= 0xA0 && code <= 0xFF)) {
            result += static_cast<char>(code);
            continue;
        }
        char mapped = '?';
        for (int j = 0; j < 32; ++j) {
            if (HighControls[j] == code && code != 0) {
                mapped = static_cast<char>(0x80 + j);
                break;
            }
        }
        result += mapped;
    }
    return result;
}

}
