#pragma once

#include "platform/windows/WaitOffGuiThread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <vector>

// One of the two waits off the GUI thread, for the tests of what both keep
// from the windows meanwhile: the wait without a deadline (a save's), and
// the wait with one (the print server's), its deadline so far off that the
// work, which the test lets go, ends first.
struct OffGuiThreadWait
{
    const char *name;
    std::function<void(const std::function<void()> &work)> run;
};

inline std::vector<OffGuiThreadWait> offGuiThreadWaits()
{
    return {
        { "without a deadline",
            [](const std::function<void()> &work) { platform::waitOffGuiThread(work); } },
        { "with a deadline",
            [](const std::function<void()> &work) {
                const auto deadline = platform::WaitClock::now() + std::chrono::seconds(60);
                EXPECT_TRUE(platform::waitOffGuiThread(deadline, work)) << "the work ended first";
            } },
    };
}
