#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

namespace platform {

// The size of the whole desktop in pixels (the primary screen, task bar
// included, not its work area). Tests set their own size; an invalid size
// puts back the real screen.
QSize desktopSizePixels();
void setDesktopSizeOverride(const QSize &pixels);

// The room that windows may take: the primary screen less its task bars, or
// the size a test has set.
QSize workAreaPixels();

// Where a window's own area may lie on a screen whose work area is
// `available`, for its frame to be whole on it: the work area less the frame
// that the window manager draws round it. At a fractional scale Qt rounds
// places, sizes and the frame to device pixels, and the screen's own size
// too, each by up to half a device pixel; the room then keeps two pixels
// from each edge, which more than covers them. `ratio` is the screen's
// device pixel ratio.
QRect roomWithinFrame(const QRect &available, const QMargins &frame, qreal ratio);

// The same size in twips, at the screen's logical dots per inch.
QSize desktopSizeTwips();

}
