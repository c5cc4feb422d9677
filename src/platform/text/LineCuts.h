#pragma once

#include <QString>

class QFontMetrics;

namespace platform {

// The text as it fits `width`, one line: whole where it fits; else cut and
// marked with "…" where it is cut, so that it never reads as another text. A
// number keeps its sign and its exponent ("1.9123…E+10") and loses digits
// behind its full stop only; where the digits before it do not fit, it is
// cut in exponent form ("1.21…E+19" of 12100000000000000000), so that its
// magnitude stays; so too where the noughts after its full stop would leave
// fewer of its digits than exponent form shows ("-1.234E-18" or "-1.2…E-18"
// of -0.000000000000000001234). Where not even its first digit fits beside
// sign and exponent, only "…" shows. Any other text keeps its beginning.
QString cutToWidth(const QString &text, const QFontMetrics &metrics, int width);

// What a line holds, for its cut: a value is cut as cutToWidth cuts it; a
// name keeps its beginning, whatever digits it holds, since a name
// rewritten in exponent form would read as another name.
enum class LineKind { Value, Name };

// The text with each line break shown once (shownLineBreaks) and each line
// cut to `width` as a line of its kind.
QString cutLines(const QString &text, const QFontMetrics &metrics, int width, LineKind kind);

// The width that shows the line whole, its last glyph's overhang included.
int wholeLineWidth(const QFontMetrics &metrics, const QString &line);

}
