/*
 * Draws plain-text labels whose shown text can differ from text(). With word wrap on, only the
 * line breaks are normalised. Without it, each line is also cut to the text room with cutLines.
 * When the shown text equals text(), and for any non-plain format, QLabel paints as usual.
 * Otherwise the frame and the shown text are drawn here.
 */
#include "platform/controls/PlainLabel.h"

#include "platform/text/LineBreaks.h"
#include "platform/text/LineCuts.h"

#include <QPainter>
#include <QStyle>

namespace platform {

QRect textRoomOf(const QLabel &label)
{
    const int m = label.margin();
    // contentsRect already lies inside the frame; the margin is then taken off each side.
    return label.contentsRect().adjusted(m, m, -m, -m);
}

int textFlagsOf(const QLabel &label)
{
    // visualAlignment turns leading and trailing alignments into left or right for the label's
    // layout direction.
    return int(QStyle::visualAlignment(label.layoutDirection(), label.alignment()))
        | (label.wordWrap() ? Qt::TextWordWrap : 0);
}

QRect PlainLabel::textRoom() const { return textRoomOf(*this); }

QString PlainLabel::shownText() const
{
    if (wordWrap())
        return shownLineBreaks(text());
    return cutLines(text(), fontMetrics(), textRoom().width(), LineKind::Value);
}

// Only cutting counts: a text that differs from text() just by its line breaks is not cut.
bool PlainLabel::isCut() const { return shownText() != shownLineBreaks(text()); }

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
    // The frame is drawn first, as QLabel would, before the text goes into the room inside it.
    drawFrame(&painter);
    style()->drawItemText(
        &painter, textRoom(), textFlagsOf(*this), palette(), isEnabled(), shown, foregroundRole());
}

}
