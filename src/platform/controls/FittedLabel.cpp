#include "platform/controls/FittedLabel.h"

#include "platform/controls/PlainLabel.h"
#include "platform/text/LineBreaks.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <algorithm>

namespace platform {

namespace {

struct Span
{
    int left = 0;
    int right = -1;
    bool empty() const { return right < left; }
};

// What a control takes of its row, across its parent: a QLabel only where
// its text is drawn, since a caption's label may run on under its value.
Span takenSpan(const QWidget *control)
{
    const QRect placed = control->geometry();
    const auto *label = qobject_cast<const QLabel *>(control);
    if (!label || !label->pixmap().isNull())
        return { placed.left(), placed.right() };
    const QString text = shownLineBreaks(label->text());
    if (text.isEmpty())
        return {};
    const QRect drawn
        = label->fontMetrics().boundingRect(textRoomOf(*label), textFlagsOf(*label), text);
    return { placed.left() + drawn.left(), placed.left() + drawn.right() };
}

}

FittedLabel::FittedLabel(Room room, QWidget *parent)
    : QFrame(parent)
    , m_room(room)
{
}

void FittedLabel::setText(const QString &text)
{
    m_text = text;
    // read out by a screen reader as a QLabel's text is
    setAccessibleName(text);
    updateGeometry();
    update();
    fit();
}

void FittedLabel::setAlignment(Qt::Alignment alignment)
{
    m_alignment = alignment;
    update();
    fit();
}

void FittedLabel::setWordWrap(bool on)
{
    m_wordWrap = on;
    updateGeometry();
    update();
    fit();
}

QRect FittedLabel::textRoom() const { return contentsRect(); }

// The lines of the text: as it breaks them, and wrapped at `width` where the
// label wraps.
QStringList FittedLabel::lines(int width) const
{
    if (m_wordWrap)
        return breakLines(m_text, font(), width);
    return shownLineBreaks(m_text).split(QLatin1Char('\n'));
}

QString FittedLabel::shownText() const
{
    const int width = textRoom().width();
    if (m_wordWrap)
        return firstLines(lines(width), fittingLines(), font(), width).join(QLatin1Char('\n'));
    return cutLines(
        m_text, fontMetrics(), width, m_room == Room::Placed ? LineKind::Name : LineKind::Value);
}

bool FittedLabel::isCut() const
{
    if (m_wordWrap)
        return lines(textRoom().width()).size() > fittingLines();
    return shownText() != shownLineBreaks(m_text);
}

int FittedLabel::fittingLines() const
{
    return std::max(1, textRoom().height() / fontMetrics().lineSpacing());
}

QSize FittedLabel::sizeHint() const
{
    const int height = heightForWidth(width());
    if (m_wordWrap)
        return QSize(width(), height);
    return QSize(neededWidth(), height);
}

int FittedLabel::heightForWidth(int width) const
{
    const QMargins frame = contentsMargins();
    const int lineCount = int(lines(width - frame.left() - frame.right()).size());
    return lineCount * fontMetrics().lineSpacing() + frame.top() + frame.bottom();
}

// The width that shows each line of the text whole.
int FittedLabel::neededWidth() const
{
    int widest = 0;
    for (const QString &line : shownLineBreaks(m_text).split(QLatin1Char('\n')))
        widest = std::max(widest, wholeLineWidth(fontMetrics(), line));
    const QMargins frame = contentsMargins();
    return widest + frame.left() + frame.right();
}

void FittedLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    const auto alignment = QStyle::visualAlignment(layoutDirection(), m_alignment);
    style()->drawItemText(&painter, textRoom(), int(alignment), palette(), isEnabled(), shownText(),
        foregroundRole());
}

void FittedLabel::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    updateToolTip();
}

void FittedLabel::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

// A value's neighbours have their final texts once the window shows.
void FittedLabel::showEvent(QShowEvent *event)
{
    QFrame::showEvent(event);
    fit();
}

void FittedLabel::fit()
{
    if (m_room == Room::Row)
        widenIntoRow();
    updateToolTip();
}

// Wider by as much as the text needs, as far as the row leaves room: up to
// a character's width from its neighbours' texts and from the parent's edges.
void FittedLabel::widenIntoRow()
{
    // placed anew by the window, or not yet widened
    if (geometry() != m_fitted)
        m_placed = geometry();
    QRect wanted = m_placed;
    const int missing = neededWidth() - m_placed.width();
    const QWidget *parent = parentWidget();
    if (missing > 0 && parent) {
        const int gap = fontMetrics().averageCharWidth();
        int leftmost = std::min(m_placed.left(), gap);
        int rightmost = std::max(m_placed.right(), parent->width() - 1 - gap);
        const int middle = m_placed.center().x();
        for (const QWidget *other : parent->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (other == this || other->isHidden())
                continue;
            const QRect r = other->geometry();
            if (std::min(r.bottom(), m_placed.bottom()) < std::max(r.top(), m_placed.top()))
                continue; // not on this row
            const Span taken = takenSpan(other);
            if (taken.empty())
                continue;
            if ((taken.left + taken.right) / 2 < middle)
                leftmost = std::max(leftmost, std::min(m_placed.left(), taken.right + 1 + gap));
            else
                rightmost = std::min(rightmost, std::max(m_placed.right(), taken.left - 1 - gap));
        }
        // the edge that the alignment holds stays in its column
        const Qt::Alignment across = m_alignment & Qt::AlignHorizontal_Mask;
        const int leftRoom = across & Qt::AlignLeft ? 0 : m_placed.left() - leftmost;
        const int rightRoom = across & Qt::AlignRight ? 0 : rightmost - m_placed.right();
        const int toLeft = std::min(missing, leftRoom);
        const int toRight = std::min(missing - toLeft, rightRoom);
        wanted.adjust(-toLeft, 0, toRight, 0);
    }
    m_fitted = wanted;
    setGeometry(wanted);
}

// Only a cut text needs one; a whole text would only repeat itself.
void FittedLabel::updateToolTip() { setToolTip(isCut() ? m_text : QString()); }

}
