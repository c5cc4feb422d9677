#include "platform/LineBreaks.h"

namespace platform {

namespace {

    // How many characters from `from` fit in the width; at least one.
    qsizetype fittingLength(const QString &line, qsizetype from, int width,
        const std::function<int(const QString &)> &widthOf)
    {
        qsizetype n = 1;
        while (from + n < line.size() && widthOf(line.mid(from, n + 1)) <= width)
            ++n;
        return n;
    }

    bool isSeparator(QChar c)
    {
        return c == QLatin1Char('-') || c == QLatin1Char('_') || c == QLatin1Char('/');
    }

    // Where a line that must end within [from, from + fits) ends: at the last
    // blank (the blank right after the fitting part counts too) or behind the
    // last separator, whichever comes later; inside the word where it has
    // neither. A separator that would stand alone on its line is no break.
    qsizetype lineEnd(const QString &line, qsizetype from, qsizetype fits)
    {
        const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), from + fits);
        qsizetype end = blank > from ? blank : from + fits;
        for (qsizetype i = from + fits - 1; i > from && i + 1 > blank; --i) {
            if (isSeparator(line[i]))
                return i + 1;
        }
        return end;
    }

    void breakParagraph(const QString &line, int width,
        const std::function<int(const QString &)> &widthOf, QStringList &lines)
    {
        qsizetype from = 0;
        do {
            const qsizetype fits = fittingLength(line, from, width, widthOf);
            if (from + fits >= line.size()) {
                lines << line.mid(from);
                return;
            }
            qsizetype end = lineEnd(line, from, fits);
            lines << line.mid(from, end - from);
            while (end < line.size() && line[end] == QLatin1Char(' '))
                ++end;
            from = end;
        } while (from < line.size());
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

QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf)
{
    QStringList lines;
    for (const QString &paragraph : shownLineBreaks(text).split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty())
            lines << QString();
        else
            breakParagraph(paragraph, width, widthOf, lines);
    }
    return lines;
}

}
