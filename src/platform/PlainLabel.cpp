#include "platform/PlainLabel.h"

#include "platform/LineBreaks.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace platform {

QRect PlainLabel::textRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

bool PlainLabel::overflows(const QString &shown) const
{
    if (wordWrap())
        return false;
    const int room = textRoom().width();
    const QStringList lines = shown.split(QLatin1Char('\n'));
    return std::any_of(lines.begin(), lines.end(),
        [&](const QString &line) { return fontMetrics().horizontalAdvance(line) > room; });
}

void PlainLabel::paintEvent(QPaintEvent *event)
{
    if (textFormat() != Qt::PlainText) {
        QLabel::paintEvent(event);
        return;
    }
    const QString shown = shownLineBreaks(text());
    const bool tooWide = overflows(shown);
    // Only a CR or a line too wide draws differently; every other text QLabel draws itself.
    if (!tooWide && !text().contains(QLatin1Char('\r'))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    Qt::Alignment aligned = alignment();
    if (tooWide)
        aligned = (aligned & ~Qt::AlignHorizontal_Mask) | Qt::AlignLeft;
    int flags = int(QStyle::visualAlignment(layoutDirection(), aligned));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(
        &painter, textRoom(), flags, palette(), isEnabled(), shown, foregroundRole());
}

}
