/*
 * Tests readRichText, which fills a QTextDocument from RTF bytes and returns a RichTextResult, and
 * loadRichTextFile, which fills a QTextEdit from a file path. Text is compared through
 * paragraphs(), and formatting through formatAt(). The result's complete flag is expected to be
 * true for well-formed input and false for unclosed groups, stray braces, non-RTF bytes or input
 * cut short. skippedText names the skipped groups that held text. Truncated and randomly mangled
 * copies of one sample check that reading each copy finishes and that its output stays within a
 * size bound.
 */
#include "platform/text/RichText.h"
#include "platform/controls/RichTextFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <random>

namespace {

// The document's paragraphs joined by "|", a line break shown as "/".
QString paragraphs(const QTextDocument &document)
{
    // Each QTextBlock is one paragraph, so \par shows as "|". \line becomes a Unicode line
    // separator inside a block and shows as "/".
    QStringList blocks;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        blocks.append(block.text().replace(QChar(QChar::LineSeparator), '/'));
    return blocks.join('|');
}

// The character format at the first occurrence of `text`.
QTextCharFormat formatAt(QTextDocument &document, const QString &text)
{
    // The cursor goes one past the start of the match because charFormat() gives the format of the
    // character before the cursor, which here is the match's first character.
    const QTextCursor found = document.find(text);
    QTextCursor cursor(&document);
    cursor.setPosition(found.selectionStart() + 1);
    return cursor.charFormat();
}

}

TEST(RichTextTest, ReadsTextOfSmallFiles)
{
    struct Case
    {
        const char *rtf;
        const char *text;
    };
    const Case cases[] = {
        { R"({\rtf1 Hello\par World})", "Hello|World" },
        { R"({\rtf1 one\line two})", "one/two" },
        { R"({\rtf1 a\tab b})", "a\tb" },
        { R"({\rtf1 x\\y\{z\}})", "x\\y{z}" },
        { "{\\rtf1 line\r\nends\r\n ignored}", "lineends ignored" },
        // the space after a control word is its delimiter
        { R"({\rtf1 \b bold\b0  plain})", "bold plain" },
        { R"({\rtf1 caf\'e9 \'80 \'93q\'94})", "caf\u00e9 \u20ac \u201cq\u201d" },
        // \uN with its fallback: one character by default, \ucN otherwise,
        // a \'hh counting as one
        { R"({\rtf1 \u8364?uro})", "\u20acuro" },
        { R"({\rtf1 \u8364\'80uro})", "\u20acuro" },
        { R"({\rtf1 \uc2\u233xxy \uc0\u233z})", "\u00e9y \u00e9z" },
        { R"({\rtf1 \u-3913?})", "\uf0b7" },
        { R"({\rtf1 \u-10179?\u-8704?})", "\U0001f600" },
        // a group ends the fallback and restores \uc
        { R"({\rtf1 {\uc3\u233}abc})", "\u00e9abc" },
        // destinations that are skipped
        { R"({\rtf1{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red255\green0\blue0;}Text})", "Text" },
        { R"({\rtf1 a{\*\generator Writer 1.0;}b})", "ab" },
        { R"({\rtf1 a{\pict\pngblip 89504e47}b})", "ab" },
        { R"({\rtf1 a{\object{\*\objdata 0105}{\result shown}}b})", "ab" },
        { R"({\rtf1 a{\*\unknown hidden}b})", "ab" },
        { R"({\rtf1 a{\pict\bin3 }{}}b})", "ab" },
        // unknown control words go, their text stays
        { R"({\rtf1 \qc\li720\frobnicate42 kept})", "kept" },
        // a link shows its text and is not a link
        { R"({\rtf1 {\field{\*\fldinst HYPERLINK "http://x"}{\fldrslt here}}})", "here" },
        { R"({\rtf1 a\~b\_c\-d})", "a\u00a0b\u2011cd" },
    };
    // Each case gets a fresh document, so no case sees another's text. Every case here is well
    // formed, so complete must hold.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rtf);
        QTextDocument document;
        const platform::RichTextResult result = platform::readRichText(c.rtf, document);
        EXPECT_EQ(paragraphs(document), QString::fromUtf8(c.text));
        EXPECT_TRUE(result.complete);
    }
}

TEST(RichTextTest, KeepsCharacterFormatting)
{
    QTextDocument document;
    platform::readRichText(
        R"({\rtf1{\colortbl;\red255\green0\blue0;\red0\green0\blue128;})"
        R"(n {\b b {\i bi}} \ul u\ulnone  \fs36 big {\cf2 navy}\cf1 red\plain  reset})",
        document);
    struct Case
    {
        const char *text;
        bool bold, italic, underline;
        double points;
        QColor colour; // invalid: the default colour
    };
    // \fs counts half points, so \fs36 gives 18 points against a default of 12. Colour table entry
    // 0 is the empty one before the first ";", so \cf1 is red and \cf2 is navy. When the navy
    // group closes, \cf1 applies to "red", and \plain returns to 12 points with no colour.
    const Case cases[] = {
        { "n ", false, false, false, 12, QColor() },
        { "bi", true, true, false, 12, QColor() },
        { "u", false, false, true, 12, QColor() },
        { "big", false, false, false, 18, QColor() },
        { "navy", false, false, false, 18, QColor(0, 0, 128) },
        { "red", false, false, false, 18, QColor(255, 0, 0) },
        { "reset", false, false, false, 12, QColor() },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        const QTextCharFormat format = formatAt(document, c.text);
        EXPECT_EQ(format.fontWeight() == QFont::Bold, c.bold);
        EXPECT_EQ(format.fontItalic(), c.italic);
        EXPECT_EQ(format.fontUnderline(), c.underline);
        EXPECT_DOUBLE_EQ(format.fontPointSize(), c.points);
        // An invalid expected colour means the format must carry no foreground brush at all, not
        // merely a black one.
        if (c.colour.isValid())
            EXPECT_EQ(format.foreground().color(), c.colour);
        else
            EXPECT_FALSE(format.hasProperty(QTextFormat::ForegroundBrush));
    }
}

TEST(RichTextTest, ReportsSkippedGroupsThatHeldText)
{
    QTextDocument document;
    const platform::RichTextResult result = platform::readRichText(
        R"({\rtf1{\fonttbl{\f0 Arial;}}{\*\generator W;}{\info{\title T}})"
        R"({\header Page 1}{\*\mystery lost}{\*\empty  }{\object{\*\objdata 01}{\result r}}body})",
        document);
    EXPECT_EQ(document.toPlainText(), "body");
    // fonttbl, generator, info and the blank-only empty group are skipped without being listed.
    // header, mystery and object are listed by their destination word, in the order they appear.
    EXPECT_EQ(result.skippedText, QStringList({ "header", "mystery", "object" }));
}

TEST(RichTextTest, MalformedInputShowsWhatWasRead)
{
    struct Case
    {
        const char *name;
        QByteArray rtf;
        const char *text;
        bool complete;
    };
    // The text read before a fault still lands in the document. A hex escape cut short by a brace,
    // and out-of-range numbers, still leave the read complete.
    const Case cases[] = {
        { "unclosed groups", R"({\rtf1 {\b open)", "open", false },
        { "stray closing brace", R"({\rtf1 a}}b)", "ab", false },
        { "not rich text", "just words\nin lines", "just words\nin lines", false },
        { "cut inside a control word", R"({\rtf1 text\pa)", "text", false },
        { "cut after a backslash", "{\\rtf1 text\\", "text", false },
        { "hex escape cut by a brace", R"({\rtf1 x{\'4}y})", "xy", true },
        { "huge numbers", R"({\rtf1 \fs999999999999 {\uc99999999 \u-99999999999?a\cf-5 b}c})", "c",
            true },
        { "bin past the end", R"({\rtf1 a\bin999 xyz})", "a", false },
        { "empty", "", "", false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QTextDocument document;
        const platform::RichTextResult result = platform::readRichText(c.rtf, document);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.text));
        EXPECT_EQ(result.complete, c.complete);
    }
}

TEST(RichTextTest, DeepNestingIsBoundedAndTextAfterItShows)
{
    QByteArray rtf = "{\\rtf1 before";
    // One hundred thousand nested groups go past the reader's depth bound. complete turns false,
    // while the text outside the too-deep group still reads.
    rtf += QByteArray(100000, '{') + "deep" + QByteArray(100000, '}');
    rtf += "after}";
    QTextDocument document;
    const platform::RichTextResult result = platform::readRichText(rtf, document);
    EXPECT_FALSE(result.complete);
    // the group past the bound goes whole; the braces still pair up
    EXPECT_EQ(document.toPlainText(), "beforeafter");
}

TEST(RichTextTest, SurvivesTruncatedAndMangledFiles)
{
    const QByteArray sample
        = R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fswiss Arial;}}{\colortbl;\red0\green0\blue128;})"
          R"(\f0\fs20{\b\cf1 Title\par}Caf\'e9 \u8364? {\i it\ul al\ulnone}\line next\par)"
          R"({\*\generator x;}{\pict\bin2 }}{\field{\*\fldinst HYPERLINK "y"}{\fldrslt link}})"
          R"(\uc0\u233 end})";
    // Every prefix of the sample is read, from empty to whole, so every point at which a file can
    // end is hit once. Only finishing without a crash is checked here.
    for (qsizetype length = 0; length <= sample.size(); ++length) {
        QTextDocument document;
        platform::readRichText(sample.left(length), document);
    }
    std::mt19937 random(20240611); // fixed seed: the same cases on every run
    const QByteArray alphabet = "{}\\'*-0123456789abfinpuclrx ;\r\n\x80\xff";
    for (int round = 0; round < 3000; ++round) {
        QByteArray mangled = sample;
        // Each round makes one to twelve edits. Each edit replaces, inserts or deletes one byte
        // drawn from RTF syntax characters, digits, control-word letters, line ends and high
        // bytes.
        const int changes = 1 + static_cast<int>(random() % 12);
        for (int i = 0; i < changes; ++i) {
            const auto at = static_cast<qsizetype>(random() % mangled.size());
            const char c = alphabet.at(static_cast<qsizetype>(random() % alphabet.size()));
            switch (random() % 3) {
            case 0:
                mangled[at] = c;
                break;
            case 1:
                mangled.insert(at, c);
                break;
            default:
                mangled.remove(at, 1);
                break;
            }
        }
        QTextDocument document;
        platform::readRichText(mangled, document);
        // The document may hold at most twice as many characters as the sample has bytes, which
        // catches any runaway output from a mangled copy.
        ASSERT_LE(document.characterCount(), 2 * sample.size()) << mangled.toStdString();
    }
}

TEST(RichTextTest, LoadingAFileThatCannotBeReadLeavesALineNamingIt)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("Good.rtf");
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({\rtf1 Good text})");
    file.close();

    QTextEdit box;
    EXPECT_TRUE(platform::loadRichTextFile(box, good));
    EXPECT_EQ(box.toPlainText(), "Good text");

    // A missing file and a directory both fail to read. The box then holds a single line naming
    // the path in native separators, replacing the good text loaded before.
    for (const QString &bad : { dir.filePath("Missing.rtf"), dir.path() }) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_FALSE(platform::loadRichTextFile(box, bad));
        EXPECT_EQ(box.toPlainText(),
            QString("The file %1 could not be read.").arg(QDir::toNativeSeparators(bad)));
    }
}
