#pragma once

#include "platform/windows/StopWaitingWindow.h"

#include <chrono>
#include <functional>

namespace platform {

// How long slow work is waited for before the program offers to stop waiting.
constexpr std::chrono::milliseconds StopOfferDelay(2000);

// Runs `work` off the GUI thread as waitOffGuiThread() does, the windows
// repainting and taking no input, and once it has run for StopOfferDelay (on
// the alarm clock) shows a StopWaitingWindow with `texts`, which takes input.
// True when the work ended while it was waited for (what it threw is thrown
// here). False when the user stopped waiting or the program was asked to quit
// meanwhile: the work then runs on alone, on a thread that nobody waits for
// (not even the program's end), so it must own all it uses, and `endedLate`
// runs on the GUI thread once it has ended, unless the program has ended by
// then; what it throws then is dropped.
bool waitOffGuiThreadOrStop(
    const StopWaitingTexts &texts, std::function<void()> work, std::function<void()> endedLate);

}
