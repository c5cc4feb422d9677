#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform {

// Breaks a text into lines no wider than `width` as `widthOf` measures them:
// at a line feed, at the last blank that lets a line fit (the blank itself
// is dropped), and inside a word that is wider than a whole line. Every line
// holds at least one character, so a width too small for any still ends.
QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf);

}
