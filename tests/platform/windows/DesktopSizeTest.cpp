#include "platform/windows/DesktopSize.h"
#include "platform/windows/Twips.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

TEST(DesktopSizeTest, OverrideStandsInForTheScreenUntilCleared)
{
    platform::setDesktopSizeOverride(QSize(1024, 768));
    EXPECT_EQ(platform::desktopSizePixels(), QSize(1024, 768));
    EXPECT_EQ(platform::desktopSizeTwips(),
        QSize(platform::pixelsToTwips(1024), platform::pixelsToTwips(768)));

    platform::setDesktopSizeOverride(QSize());
    // the whole screen, not the work area that a task bar leaves
    EXPECT_EQ(platform::desktopSizePixels(), QGuiApplication::primaryScreen()->geometry().size());
}

// A window placed anywhere in the room, up to its edges and as wide and as
// tall as it, lies whole on the screen, frame and all, once Qt has rounded it
// to device pixels: at a fractional scale Qt rounds the screen's size, the
// frame, the place and the size each to the nearest pixel, and the frame of
// a box as wide as the room stuck out by a pixel or two.
TEST(DesktopSizeTest, RoomWithinFrameKeepsTheFrameOnTheScreenAtEveryScale)
{
    const QSize screens[] = { { 1024, 768 }, { 1280, 1024 }, { 1366, 768 }, { 800, 600 } };
    const QMargins frame(1, 20, 1, 1); // openbox's, in device pixels
    const qreal ratios[] = { 1, 1.25, 1.5, 1.75, 2 };
    // Qt's logical pixels from device pixels and back, each rounded
    const auto toLogical = [](int pixels, qreal ratio) { return qRound(pixels / ratio); };
    const auto toDevice = [](int logical, qreal ratio) { return qRound(logical * ratio); };
    for (const QSize &screen : screens) {
        for (const qreal ratio : ratios) {
            SCOPED_TRACE(
                testing::Message() << screen.width() << "x" << screen.height() << " at " << ratio);
            const QRect available(
                0, 0, toLogical(screen.width(), ratio), toLogical(screen.height(), ratio));
            const QMargins logicalFrame(toLogical(frame.left(), ratio),
                toLogical(frame.top(), ratio), toLogical(frame.right(), ratio),
                toLogical(frame.bottom(), ratio));
            const QRect room = platform::roomWithinFrame(available, logicalFrame, ratio);
            ASSERT_GT(room.width(), available.width() - 12);
            ASSERT_GT(room.height(), available.height() - 30);
            // the whole room, and a small window at each of its corners
            const QRect windows[] = { room, QRect(room.topLeft(), QSize(100, 50)),
                QRect(room.right() - 99, room.bottom() - 49, 100, 50) };
            for (const QRect &window : windows) {
                const int left = toDevice(window.x(), ratio) - frame.left();
                const int top = toDevice(window.y(), ratio) - frame.top();
                const int right
                    = toDevice(window.x(), ratio) + toDevice(window.width(), ratio) + frame.right();
                const int bottom = toDevice(window.y(), ratio) + toDevice(window.height(), ratio)
                    + frame.bottom();
                EXPECT_GE(left, 0);
                EXPECT_GE(top, 0);
                EXPECT_LE(right, screen.width());
                EXPECT_LE(bottom, screen.height());
            }
            if (ratio == 1 || ratio == 2) {
                EXPECT_EQ(room, available.marginsRemoved(logicalFrame)) << "no pixel given up";
            }
        }
    }
}
