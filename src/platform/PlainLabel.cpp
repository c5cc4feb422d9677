#include "platform/PlainLabel.h"

#include "platform/LineBreaks.h"

#include <QPainter>
#include <QStyle>

namespace platform {

void PlainLabel::paintEvent(QPaintEvent *event)
{
    // Only a CR draws differently; every other text QLabel draws itself.
    if (textFormat() != Qt::PlainText || !text().contains(QLatin1Char('\r'))) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const int m = margin();
    const QRect room = contentsRect().adjusted(m, m, -m, -m);
    int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()));
    if (wordWrap())
        flags |= Qt::TextWordWrap;
    style()->drawItemText(
        &painter, room, flags, palette(), isEnabled(), shownLineBreaks(text()), foregroundRole());
}

}
