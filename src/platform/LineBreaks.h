#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// The text with each line break as one line feed: CR LF, LF CR, a lone LF and
// a lone CR are each one break. A label shows either pair as one break; a
// message box or a printed text given this shows no empty line in the middle
// of a sentence either.
QString shownLineBreaks(const QString &text);

// Breaks a text into lines no wider than `width` as `widthOf` measures them:
// at a line break (as shownLineBreaks counts them), at the last blank or
// behind the last "-", "_" or "/" that lets a line fit (a blank at a break is
// dropped, a separator stays at the line's end), and inside a word that has
// neither and is wider than a whole line. Every line holds at least one
// character, so a width too small for any still ends.
QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf);

}
