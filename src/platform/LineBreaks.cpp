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
            // the blank right after the fitting part counts as a break too
            const qsizetype blank = line.lastIndexOf(QLatin1Char(' '), from + fits);
            qsizetype end = blank > from ? blank : from + fits;
            lines << line.mid(from, end - from);
            while (end < line.size() && line[end] == QLatin1Char(' '))
                ++end;
            from = end;
        } while (from < line.size());
    }

}

QStringList breakLines(
    const QString &text, int width, const std::function<int(const QString &)> &widthOf)
{
    QStringList lines;
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        if (paragraph.isEmpty())
            lines << QString();
        else
            breakParagraph(paragraph, width, widthOf, lines);
    }
    return lines;
}

}
