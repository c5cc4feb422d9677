/*
 * Draws a plain-text label cut to the room inside its frame and margin, keeping text() whole.
 * shownText() is the single source of what is drawn: without word wrap it is one line cut by
 * cutToWidth, with word wrap the lines from breakLines reduced to as many as fittingLines()
 * allows. paintEvent draws exactly that string, and isElided() decides whether the whole text
 * becomes the tooltip. The tooltip is refreshed on setText, resize and font change, the three
 * events here that change what fits.
 */
#include "platform/ElidedLabel.h"

#include "platform/LineBreaks.h"
#include "platform/PlainLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>

#include <algorithm>

namespace platform {

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    // A rich-text label would be measured and cut differently from the plain string that
    // shownText() works on.
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    updateToolTip();
}

QRect ElidedLabel::textRoom() const
{
    return textRoomOf(*this);
}

QString ElidedLabel::shownText() const
{
    const QRect room = textRoom();
    if (!wordWrap())
        return cutToWidth(text(), fontMetrics(), room.width());
    const QStringList lines = breakLines(text(), font(), room.width());
    return firstLines(lines, fittingLines(), font(), room.width()).join(QLatin1Char('\n'));
}

bool ElidedLabel::isElided() const
{
    if (!wordWrap())
        return shownText() != text();
    // With word wrap the cut is judged by line count: more broken lines than the height holds
    // means the last shown line ends early.
    return breakLines(text(), font(), textRoom().width()).size() > fittingLines();
}

int ElidedLabel::fittingLines() const
{
    // At least one line, even when the room is lower than a line; a room 40 px high with 16 px
    // line spacing holds 2.
    return std::max(1, textRoom().height() / fontMetrics().lineSpacing());
}

int ElidedLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    // The wrap width leaves out the frame on both sides and the margin twice; width 200, no frame,
    // margin 4 breaks at 192, and 3 lines of 16 px give 48 + 8 = 56.
    const QMargins frame = contentsMargins();
    const int edges = 2 * margin();
    const int lines
        = int(breakLines(text(), font(), width - frame.left() - frame.right() - edges).size());
    return lines * fontMetrics().lineSpacing() + frame.top() + frame.bottom() + edges;
}

void ElidedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const auto alignment = QStyle::visualAlignment(layoutDirection(), this->alignment());
    style()->drawItemText(&painter, textRoom(), int(alignment), palette(), isEnabled(),
        shownText(), foregroundRole());
}

void ElidedLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    updateToolTip();
}

void ElidedLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateToolTip();
}

// Only a cut text needs one; a whole text would only repeat itself.
void ElidedLabel::updateToolTip()
{
    setToolTip(isElided() ? text() : QString());
}

}
