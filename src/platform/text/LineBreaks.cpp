#include "platform/text/LineBreaks.h"

#include <QFont>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

QString withoutTrailingBlanks(QString line)
{
    while (!line.isEmpty() && line.back().isSpace())
        line.chop(1);
    return line;
}

// The line without the blanks at its break; the paragraph's last line
// keeps those that the text ends with.
QString lineOf(const QString &paragraph, qsizetype from, qsizetype end)
{
    const QString line = paragraph.mid(from, end - from);
    return end < paragraph.size() ? withoutTrailingBlanks(line) : line;
}

// The places in the paragraph where a line may end, or where one character
// ends.
std::vector<qsizetype> boundaries(QTextBoundaryFinder::BoundaryType type, const QString &paragraph)
{
    std::vector<qsizetype> found;
    QTextBoundaryFinder finder(type, paragraph);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        found.push_back(at);
    return found;
}

// Where a line may end between words: as Qt finds it, but not between a
// slash and a digit behind it ("site/2024", "1/2"), which Unicode's pair
// table keeps together and Qt's finder does not.
std::vector<qsizetype> breakPlaces(const QString &paragraph)
{
    std::vector<qsizetype> ends = boundaries(QTextBoundaryFinder::Line, paragraph);
    std::erase_if(ends, [&paragraph](qsizetype at) {
        return at < paragraph.size() && paragraph[at - 1] == QLatin1Char('/')
            && paragraph[at].isDigit();
    });
    return ends;
}

// Where a word too wide for its line may end all the same: behind each
// slash or hyphen inside it, before a digit too, so that an identifier
// such as "site/2024_run" parts where a reader sees a part end.
std::vector<qsizetype> wordPartEnds(const QString &paragraph)
{
    std::vector<qsizetype> ends;
    for (qsizetype at = 1; at < paragraph.size(); ++at) {
        const QChar before = paragraph[at - 1];
        if ((before == QLatin1Char('/') || before == QLatin1Char('-')) && !paragraph[at].isSpace())
            ends.push_back(at);
    }
    return ends;
}

// The last of the places in [first, last) that `fits`, or none; the
// places that fit come first.
qsizetype lastFitting(std::vector<qsizetype>::const_iterator first,
    std::vector<qsizetype>::const_iterator last, const std::function<bool(qsizetype)> &fits)
{
    const auto beyond = std::partition_point(first, last, fits);
    return beyond == first ? -1 : *(beyond - 1);
}

// One paragraph, measured by a function: between words at the last place
// that fits; inside a word too wide for a line behind its last slash or
// hyphen that fits, else at its last character that fits (the first at
// least).
void breakMeasured(const QString &paragraph, int width,
    const std::function<int(const QString &)> &widthOf, QStringList &lines)
{
    const std::vector<qsizetype> wordEnds = breakPlaces(paragraph);
    const std::vector<qsizetype> partEnds = wordPartEnds(paragraph);
    const std::vector<qsizetype> characterEnds
        = boundaries(QTextBoundaryFinder::Grapheme, paragraph);
    qsizetype from = 0;
    do {
        const auto fits = [&](qsizetype end) {
            return widthOf(withoutTrailingBlanks(paragraph.mid(from, end - from))) <= width;
        };
        const auto firstWordEnd = std::upper_bound(wordEnds.begin(), wordEnds.end(), from);
        qsizetype end = lastFitting(firstWordEnd, wordEnds.end(), fits);
        if (end < 0) {
            const auto first = std::upper_bound(partEnds.begin(), partEnds.end(), from);
            const auto last = std::upper_bound(first, partEnds.end(), *firstWordEnd);
            end = lastFitting(first, last, fits);
        }
        if (end < 0) {
            const auto first = std::upper_bound(characterEnds.begin(), characterEnds.end(), from);
            const auto last = std::upper_bound(first, characterEnds.end(), *firstWordEnd);
            end = std::max(lastFitting(first, last, fits), *first);
        }
        while (end < paragraph.size() && paragraph[end].isSpace())
            ++end; // the blanks at a break end the line, as in a layout
        lines << lineOf(paragraph, from, end);
        from = end;
    } while (from < paragraph.size());
}

// The line's beginning that fits with "…" behind it; elidedText gives the
// line whole where it fits so.
QString endedByEllipsis(const QString &line, const QFont &font, int width)
{
    const QString cut = QFontMetrics(font).elidedText(line + Ellipsis, Qt::ElideRight, width);
    qsizetype kept = 0;
    while (kept < line.size() && kept < cut.size() && cut[kept] == line[kept])
        ++kept;
    // elidedText leaves out the character that fills the room exactly
    if (kept < line.size()) {
        QTextBoundaryFinder grapheme(QTextBoundaryFinder::Grapheme, line);
        grapheme.setPosition(kept);
        const qsizetype longer = grapheme.toNextBoundary();
        if (QFontMetricsF(font).horizontalAdvance(line.left(longer) + Ellipsis) <= width)
            kept = longer;
    }
    return withoutTrailingBlanks(line.left(kept)) + Ellipsis;
}

}

QString shownLineBreaks(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            shown += c;
            continue;
        }
        shown += QLatin1Char('\n');
        const QChar pair = c == QLatin1Char('\r') ? QLatin1Char('\n') : QLatin1Char('\r');
        if (i + 1 < text.size() && text[i + 1] == pair)
            ++i;
    }
    return shown;
}

QStringList breakLines(const QString &text, const QFont &font, int width)
{
    // measured as a label lays the line out: a last letter that leans past
    // its advance (a "w") counts
    const QFontMetrics metrics(font);
    return breakLines(text, width,
        [&metrics](const QString &line) { return metrics.boundingRect(QRect(), 0, line).width(); });
}

QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf)
{
    QStringList lines;
    for (const QString &paragraph : shownLineBreaks(text).split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty())
            lines << QString();
        else
            breakMeasured(paragraph, width, widthOf, lines);
    }
    return lines;
}

QStringList firstLines(QStringList lines, qsizetype count, const QFont &font, int width)
{
    count = std::max<qsizetype>(1, count);
    if (lines.size() <= count)
        return lines;
    lines.resize(count);
    lines.back() = endedByEllipsis(lines.back(), font, width);
    return lines;
}

}
