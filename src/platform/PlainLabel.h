#pragma once

#include <QLabel>

class QFontMetrics;

namespace platform {

// The text as it fits `width`, one line: whole where it fits; else cut and
// marked with "…" where it is cut, so that it never reads as another text. A
// number keeps its sign and its exponent ("1.9123…E+10") and loses digits
// behind its full stop only; where the digits before it do not fit, it is
// cut in exponent form ("1.21…E+19" of 12100000000000000000), so that its
// magnitude stays. Where not even its first digit fits beside them, only "…"
// shows. Any other text keeps its beginning.
QString cutToWidth(const QString &text, const QFontMetrics &metrics, int width);

// The text with each line break shown once (shownLineBreaks) and each line
// cut to `width` as cutToWidth cuts it.
QString cutLines(const QString &text, const QFontMetrics &metrics, int width);

// The width that shows the line whole, its last glyph's overhang included.
int wholeLineWidth(const QFontMetrics &metrics, const QString &line);

// The room a label draws its text in, inside its frame and its margin.
QRect textRoomOf(const QLabel &label);
// The flags a label draws its text with: its alignment, and its word wrap.
int textFlagsOf(const QLabel &label);

// A plain-text label that shows each line break of its text once, as the
// message boxes and the printed texts do: QLabel draws the CR of an LF CR
// pair as a blank at the start of the next line. A line wider than the label
// is cut as cutToWidth cuts it, in the label's alignment. text() stays as
// given.
class PlainLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text as drawn, its lines broken once and each cut to the room.
    QString shownText() const;
    bool isCut() const;
    // The room the text is drawn in, inside the frame and the margin.
    QRect textRoom() const;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}
