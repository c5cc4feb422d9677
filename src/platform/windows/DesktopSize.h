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

// The pixels that Qt's rounding to device pixels may cost a window at the
// device pixel ratio `ratio`: at a fractional scale places, sizes, the frame
// and the screen's own size are each rounded by up to half a device pixel,
// and two pixels more than cover them; none at a whole scale.
int deviceRoundingSlack(qreal ratio);

// Where a window's own area may lie on a screen whose work area is
// `available`, for its frame to be whole on it: the work area less the frame
// that the window manager draws round it, and deviceRoundingSlack() from
// each edge. `ratio` is the screen's device pixel ratio.
QRect roomWithinFrame(const QRect &available, const QMargins &frame, qreal ratio);

// The same size in twips, at the screen's logical dots per inch.
QSize desktopSizeTwips();

}
