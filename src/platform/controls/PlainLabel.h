#pragma once

#include "platform/text/LineCuts.h"

#include <QLabel>

namespace platform {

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
