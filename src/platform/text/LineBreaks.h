#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QFont;

// How a text breaks into lines and is cut with "…", one rule for the labels,
// the message boxes and the printed texts.
namespace platform {

// The text with each line break as one line feed: CR LF, LF CR, a lone LF and
// a lone CR are each one break.
QString shownLineBreaks(const QString &text);

// Breaks a text into lines no wider than `width` in `font`: at a line break
// (as shownLineBreaks counts them), between words where the line still fits
// (at a blank, behind a hyphen, behind a slash but not before a digit, so
// "site/2024" stays together), and inside a word only where it is wider than
// a whole line: behind the last slash or hyphen that fits, before a digit
// too, and where the word has none that fits, where the line is full. The
// blanks at such a break are dropped; those that the text begins or ends
// with stay. Every line holds at least one character, so a width too small
// for any still ends.
QStringList breakLines(const QString &text, const QFont &font, int width);

// The same breaks measured by `widthOf`, for a printer's own measure.
QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf);

// The first `count` lines (one at least); where lines are left out, the last
// one kept is cut to end in "…" within `width`.
QStringList firstLines(QStringList lines, qsizetype count, const QFont &font, int width);

}
