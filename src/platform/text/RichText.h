#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTextDocument;

namespace platform {

// Bounds that keep a damaged or hostile file from exhausting memory: bytes
// past the first MaxRichTextBytes are not read, and groups nested deeper than
// MaxRichTextDepth are skipped whole.
constexpr qsizetype MaxRichTextBytes = 16 * 1024 * 1024;
constexpr int MaxRichTextDepth = 200;

struct RichTextResult
{
    // False when the text was not well formed (unbalanced or too deeply
    // nested groups, not rich text at all, cut at the size bound); what was
    // read is shown all the same.
    bool complete = true;
    // Skipped destinations that held text a reader would miss (headers,
    // footnotes, objects, unknown \* groups), by control word.
    QStringList skippedText;
};

// Replaces the document's content by the text of the rich-text bytes: groups,
// \par and \line, bold, italic, underline, \fs, the colour table with \cf,
// \'hh in code page 1252 and \uN with \ucN. Font tables, pictures, objects,
// \* destinations and unknown control words are skipped; nothing external is
// loaded and field links stay plain text.
RichTextResult readRichText(const QByteArray &rtf, QTextDocument &document);

}
