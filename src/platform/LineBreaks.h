#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Breaks a text into lines no wider than `width` as `widthOf` measures them:
// at a line feed, at the last blank or behind the last "-", "_" or "/" that
// lets a line fit (a blank at a break is dropped, a separator stays at the
// line's end), and inside a word that has neither and is wider than a whole
// line. Every line holds at least one character, so a width too small for
// any still ends.
QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf);

}
