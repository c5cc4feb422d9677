/*
 * Reads rich-text bytes into a QTextDocument in a single pass. readRichText caps the input length
 * and shows text that does not start with "{\rtf" as plain code-page text; otherwise a Reader
 * walks the bytes. Each brace pushes or pops a copy of GroupState, so formatting and skip flags
 * set inside a group revert when it closes. Control words change the current state or add
 * characters, and plain bytes map through a 256-entry code-page table. Characters that share one
 * CharState gather in m_pending and are inserted as one run with a single format. Skipped
 * destinations that held visible text are listed by name in the result.
 */
#include "platform/text/RichText.h"

#include "platform/text/Cp1252.h"

#include <QDir>
#include <QFile>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// Destinations whose content is never shown.
const std::set<std::string_view> SkippedDestinations = {
    "fonttbl",
    "stylesheet",
    "info",
    "pict",
    "object",
    "header",
    "headerl",
    "headerr",
    "headerf",
    "footer",
    "footerl",
    "footerr",
    "footerf",
    "footnote",
    "fldinst",
    "xe",
    "tc",
    "txe",
    "rxe",
    "pn",
    "listtable",
    "listoverridetable",
    "revtbl",
    "rsidtbl",
    "filetbl",
    "generator",
    "nonshppict",
    "shppict",
    "themedata",
    "colorschememapping",
    "datastore",
    "latentstyles",
    "xmlnstbl",
    "bkmkstart",
    "bkmkend",
    "pgdsctbl",
    "userprops",
    "docvar",
};

// Of those, the ones that hold names, data or instructions rather than text
// for the reader, so skipping them loses nothing.
const std::set<std::string_view> SilentDestinations = {
    "fonttbl",
    "stylesheet",
    "info",
    "pict",
    "nonshppict",
    "shppict",
    "fldinst",
    "pn",
    "listtable",
    "listoverridetable",
    "revtbl",
    "rsidtbl",
    "filetbl",
    "generator",
    "themedata",
    "colorschememapping",
    "datastore",
    "latentstyles",
    "xmlnstbl",
    "bkmkstart",
    "bkmkend",
    "pgdsctbl",
    "userprops",
    "docvar",
    "objclass",
    "objdata",
    "objname",
    "panose",
    "falt",
    "fname",
    "fontemb",
    "fontfile",
    "blipuid",
    "wgrffmtfilter",
    "mmathPr",
    "listpicture",
    "pnseclvl",
    "ftnsep",
    "ftnsepc",
    "aftnsep",
    "aftnsepc",
};

const std::set<std::string_view> UnderlineWords = {
    "ul",
    "uld",
    "uldash",
    "uldashd",
    "uldashdd",
    "uldb",
    "ulth",
    "ulw",
    "ulwave",
};

// The whole struct is compared with == to decide when the pending run must be flushed and a new
// format started.
struct CharState
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24; // 12 points, as rich text assumes
    int colour = 0; // index into the colour table; 0 is the default colour

    bool operator==(const CharState &) const = default;
};

// Copied onto the stack at each '{' and restored at the matching '}', so a \b or a skip set inside
// a group ends with that group.
struct GroupState
{
    CharState chars;
    int unicodeSkip = 1; // \ucN: fallback characters after each \uN
    // Once set, this flag is inherited by nested groups, so everything under a skipped destination
    // is dropped until its root group closes.
    bool skipping = false;
    bool reportText = false; // text here would be lost to the reader
    bool skipRoot = false; // the outermost group of a skipped destination
    // Set by \colortbl. While it holds, characters act only as ';' entry separators and never
    // become text.
    bool colourTable = false;
};

class Reader
{
public:
    // Each byte goes through fromCp1252 on its own and its first character is kept, so a lookup
    // during reading costs one array index.
    Reader(const QByteArray &input, QTextDocument &document)
        : m_in(input)
        , m_cursor(&document)
    {
        for (int byte = 0; byte < 256; ++byte)
            m_codePage[byte] = fromCp1252(std::string(1, static_cast<char>(byte))).at(0);
    }

    RichTextResult run();

private:
    void openGroup();
    void closeGroup();
    void readControl();
    void controlWord(std::string_view word, bool hasParam, long param);
    void skipDestination(std::string_view word);
    void character(QChar c);
    void emitText(QChar c);
    void paragraph();
    void flush();
    bool consumesFallback();
    QTextCharFormat formatOf(const CharState &chars) const;

    // Only a reference is held, so the input must outlive the Reader; readRichText passes a local
    // that lives through run().
    const QByteArray &m_in;
    qsizetype m_pos = 0;
    QTextCursor m_cursor;
    std::array<QChar, 256> m_codePage;
    std::vector<GroupState> m_stack;
    GroupState m_state;
    int m_tooDeep = 0; // open groups past the depth bound, skipped whole
    bool m_starPending = false; // \* seen: the next word names a destination to skip
    int m_fallbackLeft = 0; // characters still to drop after a \uN
    // Set when a reporting skipped destination meets a character that is not a space; cleared when
    // that destination's root group closes.
    bool m_skipHadText = false;
    QString m_skipName;
    std::vector<QColor> m_colours;
    // The colour entry being read, built from \red, \green and \blue.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colourGiven = false;
    // The run not yet inserted and the character state it was collected under.
    QString m_pending;
    CharState m_pendingChars;
    RichTextResult m_result;
};

RichTextResult Reader::run()
{
    while (m_pos < m_in.size()) {
        const char c = m_in.at(m_pos);
        if (m_tooDeep > 0) {
            // Only the braces matter until the too-deep group closes.
            ++m_pos;
            // A backslash skips the byte after it, so an escaped brace such as "\{" does not
            // change the depth count.
            if (c == '\\')
                ++m_pos;
            else if (c == '{')
                ++m_tooDeep;
            else if (c == '}')
                --m_tooDeep;
            continue;
        }
        if (c == '{') {
            ++m_pos;
            openGroup();
        } else if (c == '}') {
            ++m_pos;
            closeGroup();
        } else if (c == '\\') {
            readControl();
        } else {
            ++m_pos;
            if (c == '\r' || c == '\n')
                continue; // line ends in the file carry no meaning
            if (consumesFallback())
                continue;
            character(m_codePage[static_cast<unsigned char>(c)]);
        }
    }
    // Groups still open when the input ends mark the result incomplete.
    if (!m_stack.empty() || m_tooDeep > 0)
        m_result.complete = false;
    flush();
    return m_result;
}

void Reader::openGroup()
{
    m_fallbackLeft = 0;
    if (static_cast<int>(m_stack.size()) >= MaxRichTextDepth) {
        // The group that would go past the bound starts the too-deep mode. The count of 1 stands
        // for its own brace, and run skips bytes until the matching '}' brings the count back to
        // 0.
        m_tooDeep = 1;
        m_result.complete = false;
        return;
    }
    m_stack.push_back(m_state);
    // Only the group in which the destination word appeared is its root; groups nested inside it
    // are not.
    m_state.skipRoot = false;
    m_starPending = false;
}

void Reader::closeGroup()
{
    m_fallbackLeft = 0;
    m_starPending = false;
    if (m_stack.empty()) {
        m_result.complete = false; // a stray closing brace
        return;
    }
    // An entry still open at the end of the table, with no closing ';', is kept. An entry that
    // already ended with ';' has reset m_colourGiven, so it is not added twice.
    if (m_state.colourTable && m_colourGiven)
        m_colours.push_back(QColor(m_red, m_green, m_blue));
    // Each destination name is listed once, however many of its groups held text.
    if (m_state.skipRoot && m_skipHadText && !m_result.skippedText.contains(m_skipName))
        m_result.skippedText.append(m_skipName);
    if (m_state.skipRoot)
        m_skipHadText = false;
    m_state = m_stack.back();
    m_stack.pop_back();
}

void Reader::readControl()
{
    ++m_pos; // the backslash
    if (m_pos >= m_in.size())
        return;
    const char first = m_in.at(m_pos);
    // Control symbols are a backslash followed by one character that is not a letter.
    if (!std::isalpha(static_cast<unsigned char>(first))) {
        ++m_pos;
        // For example, \'e9 reads the byte 0xE9 and maps it through the code page. In \'e} only
        // "e" is read, and the brace stays for run to handle.
        if (first == '\'') {
            // Up to two hex digits; a brace after a short escape still counts.
            int byte = 0;
            int digits = 0;
            while (digits < 2 && m_pos < m_in.size()
                && std::isxdigit(static_cast<unsigned char>(m_in.at(m_pos)))) {
                const char h = m_in.at(m_pos++);
                const bool decimal = std::isdigit(static_cast<unsigned char>(h));
                byte = byte * 16 + (decimal ? h - '0' : (h | 0x20) - 'a' + 10);
                ++digits;
            }
            if (digits > 0 && !consumesFallback())
                character(m_codePage[byte]);
            return;
        }
        if (first == '*') {
            m_starPending = true;
            return;
        }
        if (consumesFallback())
            return;
        switch (first) {
        case '\\':
        case '{':
        case '}':
            character(QChar::fromLatin1(first));
            break;
        case '~':
            character(QChar(0x00A0));
            break;
        case '_':
            character(QChar(0x2011));
            break;
        // A backslash directly before a line end starts a paragraph.
        case '\r':
        case '\n':
            paragraph();
            break;
        default:
            break; // \- optional hyphen, \| \: index marks
        }
        return;
    }
    // At most 32 letters are read; any letters beyond that start the next token.
    const qsizetype start = m_pos;
    while (m_pos < m_in.size() && std::isalpha(static_cast<unsigned char>(m_in.at(m_pos)))
        && m_pos - start < 32)
        ++m_pos;
    const std::string_view word(m_in.constData() + start, static_cast<size_t>(m_pos - start));
    bool negative = false;
    if (m_pos < m_in.size() && m_in.at(m_pos) == '-') {
        negative = true;
        ++m_pos;
    }
    long param = 0;
    int digits = 0;
    // Digits past the tenth are consumed but not added to the parameter.
    while (m_pos < m_in.size() && std::isdigit(static_cast<unsigned char>(m_in.at(m_pos)))) {
        if (digits < 10)
            param = param * 10 + (m_in.at(m_pos) - '0');
        ++digits;
        ++m_pos;
    }
    // A single space ends the word and is dropped, so in "\b text" the text starts at 't'.
    if (m_pos < m_in.size() && m_in.at(m_pos) == ' ')
        ++m_pos; // the delimiter belongs to the word
    if (negative)
        param = -param;
    controlWord(word, digits > 0, param);
}

bool Reader::consumesFallback()
{
    if (m_fallbackLeft <= 0)
        return false;
    --m_fallbackLeft;
    return true;
}

void Reader::controlWord(std::string_view word, bool hasParam, long param)
{
    if (word == "bin") {
        // Raw bytes follow; they are never text, even outside a picture.
        m_pos += std::clamp<qsizetype>(param, 0, m_in.size() - m_pos);
        return;
    }
    // Destinations are checked before the fallback count, so a skipped destination still starts
    // even while fallback characters are pending.
    if (m_starPending || SkippedDestinations.count(word)) {
        skipDestination(word);
        return;
    }
    if (word == "colortbl") {
        m_state.colourTable = true;
        // A new \colortbl discards any earlier table.
        m_colours.clear();
        m_colourGiven = false;
        return;
    }
    if (consumesFallback())
        return;
    // \b and \b1 turn bold on; \b0 turns it off.
    const bool on = !hasParam || param != 0;
    CharState &chars = m_state.chars;
    if (word == "par" || word == "sect" || word == "page" || word == "row")
        paragraph();
    else if (word == "line")
        character(QChar(QChar::LineSeparator));
    else if (word == "tab" || word == "cell")
        character(QChar('\t'));
    else if (word == "b")
        chars.bold = on;
    else if (word == "i")
        chars.italic = on;
    else if (UnderlineWords.count(word))
        chars.underline = on;
    else if (word == "ulnone")
        chars.underline = false;
    else if (word == "plain")
        chars = CharState();
    else if (word == "fs" && hasParam)
        chars.halfPoints = static_cast<int>(std::clamp(param, 2L, 3276L));
    else if (word == "cf")
        chars.colour = static_cast<int>(std::clamp(param, 0L, 32767L));
    else if (word == "uc")
        m_state.unicodeSkip = static_cast<int>(std::clamp(param, 0L, 255L));
    else if (word == "u" && hasParam) {
        const long unit = param < 0 ? param + 65536 : param;
        character(QChar(static_cast<char16_t>(std::clamp(unit, 0L, 65535L))));
        // The next unicodeSkip characters are fallback for readers without Unicode and get
        // dropped.
        m_fallbackLeft = m_state.unicodeSkip;
    } else if (m_state.colourTable && (word == "red" || word == "green" || word == "blue")) {
        const int value = static_cast<int>(std::clamp(param, 0L, 255L));
        (word == "red" ? m_red : word == "green" ? m_green : m_blue) = value;
        m_colourGiven = true;
    } else if (word == "emdash")
        character(QChar(0x2014));
    else if (word == "endash")
        character(QChar(0x2013));
    else if (word == "bullet")
        character(QChar(0x2022));
    else if (word == "lquote")
        character(QChar(0x2018));
    else if (word == "rquote")
        character(QChar(0x2019));
    else if (word == "ldblquote")
        character(QChar(0x201C));
    else if (word == "rdblquote")
        character(QChar(0x201D));
    // every other word is formatting this reader does not show
}

void Reader::skipDestination(std::string_view word)
{
    m_starPending = false;
    const bool silent = SilentDestinations.count(word) > 0;
    // A destination nested inside a skipped one keeps the outer root and name; only whether its
    // own text is reported changes.
    if (!m_state.skipping) {
        m_state.skipping = true;
        m_state.skipRoot = true;
        m_skipName = QString::fromLatin1(word.data(), static_cast<qsizetype>(word.size()));
        m_skipHadText = false;
    }
    m_state.reportText = !silent;
}

void Reader::character(QChar c)
{
    if (m_state.skipping) {
        if (m_state.reportText && !c.isSpace())
            m_skipHadText = true;
        return;
    }
    if (m_state.colourTable) {
        // A ';' ends a colour entry, and the components reset for the next one.
        if (c == ';') {
            // An entry with no colour words is the default colour.
            m_colours.push_back(m_colourGiven ? QColor(m_red, m_green, m_blue) : QColor());
            m_red = m_green = m_blue = 0;
            m_colourGiven = false;
        }
        return;
    }
    // Control characters other than tab are dropped; U+2028 from \line is above this range and is
    // kept.
    if (c.unicode() < 0x20 && c != '\t')
        return;
    emitText(c);
}

void Reader::emitText(QChar c)
{
    // A change of bold, italic, underline, size or colour ends the run collected so far.
    if (!m_pending.isEmpty() && !(m_pendingChars == m_state.chars))
        flush();
    if (m_pending.isEmpty())
        m_pendingChars = m_state.chars;
    m_pending += c;
}

void Reader::paragraph()
{
    if (m_state.skipping || m_state.colourTable)
        return;
    // Pending text is inserted before the block break, so it stays in the paragraph it belongs to.
    flush();
    m_cursor.insertBlock();
}

void Reader::flush()
{
    if (m_pending.isEmpty())
        return;
    // A surrogate without its partner is no character.
    for (qsizetype i = 0; i < m_pending.size(); ++i) {
        const QChar c = m_pending.at(i);
        if (c.isHighSurrogate() && i + 1 < m_pending.size() && m_pending.at(i + 1).isLowSurrogate())
            ++i;
        else if (c.isSurrogate())
            m_pending[i] = QChar(QChar::ReplacementCharacter);
    }
    m_cursor.insertText(m_pending, formatOf(m_pendingChars));
    m_pending.clear();
}

QTextCharFormat Reader::formatOf(const CharState &chars) const
{
    QTextCharFormat format;
    format.setFontWeight(chars.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(chars.italic);
    format.setFontUnderline(chars.underline);
    // Sizes are in half points, so \fs24 gives 12 points.
    format.setFontPointSize(chars.halfPoints / 2.0);
    const size_t index = static_cast<size_t>(chars.colour);
    // Index 0, an index past the table, and an entry with no colour words all leave the default
    // foreground.
    if (index > 0 && index < m_colours.size() && m_colours[index].isValid())
        format.setForeground(m_colours[index]);
    return format;
}

bool looksLikeRichText(const QByteArray &data)
{
    qsizetype i = 0;
    // A UTF-8 byte order mark and leading whitespace may come before "{\rtf".
    if (data.startsWith("\xEF\xBB\xBF"))
        i = 3;
    while (i < data.size() && std::isspace(static_cast<unsigned char>(data.at(i))))
        ++i;
    return data.mid(i, 5) == "{\\rtf";
}

}

RichTextResult readRichText(const QByteArray &rtf, QTextDocument &document)
{
    // The document is cleared on every path, so nothing from earlier content remains.
    document.clear();
    const QByteArray input = rtf.left(MaxRichTextBytes);
    if (!looksLikeRichText(input)) {
        // Input that is not rich text is shown as plain code-page 1252 text and marked incomplete.
        document.setPlainText(fromCp1252(input.toStdString()));
        RichTextResult result;
        result.complete = false;
        return result;
    }
    RichTextResult result = Reader(input, document).run();
    // Input cut at MaxRichTextBytes is read up to the cut and marked incomplete.
    if (rtf.size() > MaxRichTextBytes)
        result.complete = false;
    return result;
}

}
