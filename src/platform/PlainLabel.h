#pragma once

#include <QLabel>

namespace platform {

// A plain-text label that shows each line break of its text once, as the
// message boxes and the printed texts do: QLabel draws the CR of an LF CR
// pair as a blank at the start of the next line. A line wider than the label
// shows from its first character, whatever the alignment: right-aligned, a
// long fraction would read as a whole number. text() stays as given.
class PlainLabel : public QLabel
{
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QRect textRoom() const;
    bool overflows(const QString &shown) const;
};

}
