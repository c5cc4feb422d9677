/*
 * Reports the primary screen's whole size and work area, or one size a test has set for both. From
 * these it derives the room a framed window may take and the desktop's size in twips.
 */
#include "platform/windows/DesktopSize.h"

#include "platform/windows/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace platform {

namespace {
QSize g_override;
}

QSize desktopSizePixels()
{
    // A valid override answers for the desktop and the work area alike.
    if (g_override.isValid())
        return g_override;
    const QScreen *screen = QGuiApplication::primaryScreen();
    // geometry, not availableGeometry: a task bar must not change the size
    return screen ? screen->geometry().size() : QSize();
}

QSize workAreaPixels()
{
    if (g_override.isValid())
        return g_override;
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().size() : QSize();
}

void setDesktopSizeOverride(const QSize &pixels) { g_override = pixels; }

// A ratio of 1.5 gives a slack of 2; a whole ratio such as 1.0 or 2.0 gives 0.
int deviceRoundingSlack(qreal ratio) { return ratio == std::floor(ratio) ? 0 : 2; }

QRect roomWithinFrame(const QRect &available, const QMargins &frame, qreal ratio)
{
    const int slack = deviceRoundingSlack(ratio);
    // With a frame of 8 on each side at a ratio of 1.25, 10 pixels come off each edge.
    return available.marginsRemoved(frame + QMargins(slack, slack, slack, slack));
}

QSize desktopSizeTwips()
{
    const QSize pixels = desktopSizePixels();
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

}
