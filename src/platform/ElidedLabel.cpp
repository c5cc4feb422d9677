#include "platform/ElidedLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>

#include <algorithm>

namespace platform {

namespace {

const QString Ellipsis = QStringLiteral("\u2026");

// The text broken into lines no wider than `width`: at word boundaries where
// it can, anywhere in a word that is wider than a line.
QStringList wrappedLines(const QString &text, const QFont &font, int width)
{
    QStringList lines;
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    for (const QString &paragraph : text.split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
    }
    return lines;
}

// The line shortened until it holds "…" at its end within `width`.
QString endedByEllipsis(QString line, const QFontMetrics &metrics, int width)
{
    while (!line.isEmpty() && metrics.horizontalAdvance(line + Ellipsis) > width)
        line.chop(1);
    return line.trimmed() + Ellipsis;
}

}

ElidedLabel::ElidedLabel(QWidget *parent)
    : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ElidedLabel::setText(const QString &text)
{
    QLabel::setText(text);
    updateToolTip();
}

QRect ElidedLabel::textRoom() const
{
    const int m = margin();
    return contentsRect().adjusted(m, m, -m, -m);
}

QString ElidedLabel::shownText() const
{
    const QRect room = textRoom();
    if (!wordWrap())
        return fontMetrics().elidedText(text(), Qt::ElideRight, room.width());
    QStringList lines = wrappedLines(text(), font(), room.width());
    const qsizetype fitting = fittingLines();
    if (lines.size() > fitting) {
        lines.resize(fitting);
        lines.back() = endedByEllipsis(lines.back(), fontMetrics(), room.width());
    }
    return lines.join(QLatin1Char('\n'));
}

bool ElidedLabel::isElided() const
{
    if (!wordWrap())
        return shownText() != text();
    return wrappedLines(text(), font(), textRoom().width()).size() > fittingLines();
}

int ElidedLabel::fittingLines() const
{
    return std::max(1, textRoom().height() / fontMetrics().lineSpacing());
}

int ElidedLabel::heightForWidth(int width) const
{
    if (!wordWrap())
        return QLabel::heightForWidth(width);
    const QMargins frame = contentsMargins();
    const int edges = 2 * margin();
    const int lines
        = int(wrappedLines(text(), font(), width - frame.left() - frame.right() - edges).size());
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
