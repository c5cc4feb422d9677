#pragma once

#include <QLineEdit>
#include <QPoint>

// The place in the box's text of the first character it shows at its left
// edge, as it paints itself: a box scrolls its text while it paints, once.
inline int firstShown(QLineEdit *box)
{
    box->grab();
    return box->cursorPositionAt(QPoint(0, box->height() / 2));
}
