#pragma once

#include "common/ReplaceSteps.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <set>

class DrivenAlarmClock;

// A disk that does not answer, while it lives: every save holds at the step
// before its new file takes the name until the test lets it go (or 30 s),
// then that step ends with `reason` (0: it goes on), and each step after it
// as `later` says (none: they go on). Let it go, and wait for the save's end,
// before it is destroyed.
class HeldDisk
{
public:
    explicit HeldDisk(int reason = 0, std::function<int(platform::ReplaceStep)> later = {});
    HeldDisk(const HeldDisk &) = delete;
    HeldDisk &operator=(const HeldDisk &) = delete;

    // Lets every save go, those held and those to come.
    void let();
    // Lets the save go that came to the disk `order`-th (0 the first), once
    // it comes; the others stay held.
    void letSave(int order);
    // How many saves have come to the disk so far.
    int saves();

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open = false;
    std::set<int> m_let;
    int m_saves = 0;
    ReplaceStepHook m_hook; // last: it goes first
};

// Stops waiting for the save that the next wait on `clock` waits for: once
// its offer is due, a click on the offer's button. Where no offer shows (the
// save has ended), the disk lets every save go. Whether it showed goes to
// `offered`.
void stopWaitingForNextSave(DrivenAlarmClock &clock, HeldDisk &disk, bool *offered = nullptr);
