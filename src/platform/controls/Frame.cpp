/*
 * Draws the framed group box itself rather than through the style. The border is a one-pixel
 * rectangle whose top edge lies at borderTop. When there is a caption, it is elided to
 * captionRoom, and a Window-coloured patch at CaptionIndent blanks the border line behind it
 * before the caption is drawn centred there.
 */
#include "platform/controls/Frame.h"

#include <QPainter>
#include <QStyleOptionFrame>

namespace platform {

namespace {
constexpr int CaptionIndent = 8;
constexpr int CaptionPadding = 2;
}

Frame::Frame(const QString &caption, QWidget *parent)
    : QGroupBox(caption, parent)
{
}

// Half the font height puts the line through the middle of the caption; a frame without a caption
// has its line at the very top.
int Frame::borderTop() const { return title().isEmpty() ? 0 : fontMetrics().height() / 2; }

// The caption is indented and padded on both sides, so a 200-pixel frame gives 200 - 16 - 4 = 180
// pixels.
int Frame::captionRoom() const { return width() - 2 * CaptionIndent - 2 * CaptionPadding; }

void Frame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // A one-pixel pen draws a rectangle one pixel wider and taller than the QRect, so the right
    // and bottom are pulled in to keep the line inside the widget.
    const QRect border = rect().adjusted(0, borderTop(), -1, -1);
    const QColor dark = palette().color(isEnabled() ? QPalette::Mid : QPalette::Midlight);
    painter.setPen(dark);
    painter.drawRect(border);
    if (title().isEmpty())
        return;
    const QString caption = fontMetrics().elidedText(title(), Qt::ElideRight, captionRoom());
    const int captionWidth = fontMetrics().horizontalAdvance(caption) + 2 * CaptionPadding;
    const QRect captionRect(CaptionIndent, 0, captionWidth, fontMetrics().height());
    painter.fillRect(captionRect, palette().color(QPalette::Window));
    painter.setPen(
        palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
    painter.drawText(captionRect, Qt::AlignCenter | Qt::TextShowMnemonic, caption);
}

}
