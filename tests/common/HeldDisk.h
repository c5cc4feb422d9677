#pragma once

#include "common/ReplaceSteps.h"

#include <condition_variable>
#include <mutex>

// A disk that does not answer, while it lives: every save holds at the step
// before its new file takes the name until the test lets it go (or 30 s),
// then that step ends with `reason` (0: it goes on). Let it go, and wait for
// the save's end, before it is destroyed.
class HeldDisk
{
public:
    explicit HeldDisk(int reason = 0);
    HeldDisk(const HeldDisk &) = delete;
    HeldDisk &operator=(const HeldDisk &) = delete;

    void let();

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    ReplaceStepHook m_hook; // last: it goes first
};
