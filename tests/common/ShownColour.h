#pragma once

#include <QColor>

#include <ostream>

class QWidget;

// The back colour a control shows on the screen: the colour that most pixels
// of its face have as it is drawn (an editable list's face is its field),
// inside a margin that leaves out the frame. A text on it covers fewer pixels.
QColor shownBackColour(QWidget *control);

// Red, green and blue written out, so a failure names the colour.
struct Rgb
{
    int red;
    int green;
    int blue;
    bool operator==(const Rgb &) const = default;
};
Rgb rgbOf(const QColor &colour);
std::ostream &operator<<(std::ostream &out, const Rgb &rgb);
