#pragma once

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

// The same size in twips, at the screen's logical dots per inch.
QSize desktopSizeTwips();

}
