#include "platform/ValueLabel.h"

#include "platform/LineBreaks.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPixmap>

#include <algorithm>

namespace platform {

namespace {

    struct Span
    {
        int left = 0;
        int right = -1;
        bool empty() const { return right < left; }
    };

    // What a control takes of its row, across its parent: a label only where its
    // text is drawn, since a caption's label may run on under its value.
    Span takenSpan(const QWidget *control)
    {
        const QRect placed = control->geometry();
        const auto *label = qobject_cast<const QLabel *>(control);
        if (!label || qobject_cast<const ValueLabel *>(control) || !label->pixmap().isNull())
            return { placed.left(), placed.right() };
        const QString text = shownLineBreaks(label->text());
        if (text.isEmpty())
            return {};
        const QRect drawn
            = label->fontMetrics().boundingRect(textRoomOf(*label), textFlagsOf(*label), text);
        return { placed.left() + drawn.left(), placed.left() + drawn.right() };
    }

}

ValueLabel::ValueLabel(QWidget *parent)
    : PlainLabel(parent)
{
    setTextFormat(Qt::PlainText);
}

void ValueLabel::setText(const QString &text)
{
    QLabel::setText(text);
    fit();
}

int ValueLabel::neededWidth() const
{
    int widest = 0;
    for (const QString &line : shownLineBreaks(text()).split(QLatin1Char('\n')))
        widest = std::max(widest, wholeLineWidth(fontMetrics(), line));
    const QMargins frame = contentsMargins();
    return widest + frame.left() + frame.right() + 2 * margin();
}

// Wider by as much as the text needs, as far as the row leaves room: up to
// a character's width from its neighbours' texts and from the parent's edges.
void ValueLabel::fit()
{
    // placed anew by the window, or not yet widened
    if (geometry() != m_fitted)
        m_placed = geometry();
    QRect wanted = m_placed;
    const int missing = neededWidth() - m_placed.width();
    QWidget *parent = parentWidget();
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
        const Qt::Alignment across = alignment() & Qt::AlignHorizontal_Mask;
        const int leftRoom = across & Qt::AlignLeft ? 0 : m_placed.left() - leftmost;
        const int rightRoom = across & Qt::AlignRight ? 0 : rightmost - m_placed.right();
        const int toLeft = std::min(missing, leftRoom);
        const int toRight = std::min(missing - toLeft, rightRoom);
        wanted.adjust(-toLeft, 0, toRight, 0);
    }
    m_fitted = wanted;
    setGeometry(wanted);
    updateToolTip();
}

void ValueLabel::resizeEvent(QResizeEvent *event)
{
    PlainLabel::resizeEvent(event);
    updateToolTip();
}

void ValueLabel::changeEvent(QEvent *event)
{
    PlainLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fit();
}

// Its neighbours' texts are final once the window shows.
void ValueLabel::showEvent(QShowEvent *event)
{
    PlainLabel::showEvent(event);
    fit();
}

// Only a cut value needs one; a whole value would only repeat itself.
void ValueLabel::updateToolTip() { setToolTip(isCut() ? text() : QString()); }

}
