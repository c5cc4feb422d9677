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
