#include "platform/PlainLabel.h"

#include "platform/LineBreaks.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyle>

#include <algorithm>

namespace platform {

int wholeLineWidth(const QFontMetrics &metrics, const QString &line)
{
    return std::max(metrics.horizontalAdvance(line), metrics.boundingRect(line).right() + 1);
}

// A line fits where its advance does, as QLabel sizes itself: a last digit
// that leans a pixel past it reads whole all the same.
QString cutToWidth(const QString &text, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const QString mark = QStringLiteral("\u2026");
    // sign, digits with a full stop, exponent: cut only the digits
    static const QRegularExpression number(
        QStringLiteral("^(\\s*[-+]?)(\\d+\\.?\\d*|\\.\\d+)([eEdD][-+]?\\d+)?\\s*$"));
    static const QRegularExpression nonZero(QStringLiteral("[1-9]"));
    const QRegularExpressionMatch parts = number.match(text);
    if (!parts.hasMatch())
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString sign = parts.captured(1).trimmed();
    const QString digits = parts.captured(2);
    const QString exponent = parts.captured(3);
    for (qsizetype keep = digits.size() - 1; keep > 0; --keep) {
        QString kept = digits.left(keep);
        if (kept.endsWith(QLatin1Char('.')))
            kept.chop(1);
        // "0…" of 0.000123 would read as nought
        if (kept.isEmpty() || (!kept.contains(nonZero) && digits.contains(nonZero)))
            continue;
        const QString cut = sign + kept + mark + exponent;
        if (metrics.horizontalAdvance(cut) <= width)
            return cut;
    }
    return mark;
}

QRect textRoomOf(const QLabel &label)
{
    const int m = label.margin();
    return label.contentsRect().adjusted(m, m, -m, -m);
}

int textFlagsOf(const QLabel &label)
{
    return int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()))
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

QRect PlainLabel::textRoom() const
{
    return textRoomOf(*this);
}

QString PlainLabel::shownText() const
{
    const QString shown = shownLineBreaks(text());
    if (wordWrap())
        return shown;
    QStringList lines = shown.split(QLatin1Char('\n'));
    const int room = textRoom().width();
    for (QString &line : lines)
        line = cutToWidth(line, fontMetrics(), room);
    return lines.join(QLatin1Char('\n'));
}

bool PlainLabel::isCut() const
{
    return shownText() != shownLineBreaks(text());
}

void PlainLabel::paintEvent(QPaintEvent *event)
{
    if (textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = shownText();
    // Only a CR or a cut line draws differently; every other text QLabel draws itself.
    if (shown == text()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    style()->drawItemText(
        &painter, textRoom(), textFlagsOf(*this), palette(), isEnabled(), shown, foregroundRole());
}

}
