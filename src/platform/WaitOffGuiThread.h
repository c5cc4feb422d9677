#pragma once

#include <functional>

namespace platform {

// Runs `work` on a thread of its own and returns once it has ended. Meanwhile
// the GUI thread repaints its windows and runs its timers, shows the wait
// pointer and takes no input: the keys and clicks of that time, and a close
// asked by the window manager, are dropped. `work` must touch no widget and
// nothing else of the GUI thread's. What it throws is thrown here.
void waitOffGuiThread(const std::function<void()> &work);

}
