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

void setDesktopSizeOverride(const QSize &pixels)
{
    g_override = pixels;
}

QRect roomWithinFrame(const QRect &available, const QMargins &frame, qreal ratio)
{
    const int rounding = ratio == std::floor(ratio) ? 0 : 2;
    return available.marginsRemoved(frame + QMargins(rounding, rounding, rounding, rounding));
}

QSize desktopSizeTwips()
{
    const QSize pixels = desktopSizePixels();
    return QSize(pixelsToTwips(pixels.width()), pixelsToTwips(pixels.height()));
}

}
