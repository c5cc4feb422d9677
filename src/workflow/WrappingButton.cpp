/*
 * Push button that paints its own caption. The style draws the bevel and focus frame with an empty
 * label, then the caption is drawn word-wrapped and centred in the inner rectangle.
 */
#include "workflow/WrappingButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
constexpr int CaptionMargin = 3; // pixels left free inside the bevel
}

WrappingButton::WrappingButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
}

QRect WrappingButton::captionArea() const
{
    // A 100×30 button gives a rectangle at (3,3) sized 94×24.
    return rect().adjusted(CaptionMargin, CaptionMargin, -CaptionMargin, -CaptionMargin);
}

QRect WrappingButton::captionRect() const
{
    // Uses the same rectangle and flags as paintEvent, so the result matches where the text is
    // painted.
    return fontMetrics().boundingRect(captionArea(), CaptionFlags, text());
}

void WrappingButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear(); // the bevel and focus frame only; the caption follows
    painter.drawControl(QStyle::CE_PushButton, option);
    const QPalette::ColorRole role = QPalette::ButtonText;
    // Uses the disabled colour group when the button is off, as the style itself would.
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, role));
    painter.drawText(captionArea(), CaptionFlags, caption);
}
