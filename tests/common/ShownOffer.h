#pragma once

#include <functional>

namespace platform {
class StopWaitingWindow;
}

// The offer to stop waiting on the screen now, or nullptr.
platform::StopWaitingWindow *shownOffer();

// Runs the events until `condition` holds, on the machine's own time but
// never longer than 20 s: whether it holds is the verdict, not the time.
bool processEventsUntil(const std::function<bool()> &condition);
