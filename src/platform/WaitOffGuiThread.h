#pragma once

#include <functional>

namespace platform {

// Runs `work` on a thread of its own and returns once it has ended. Meanwhile
// the GUI thread repaints its windows and runs its timers, shows the wait
// pointer, and the windows on the screen take no input: the keys, clicks,
// typed or dropped texts and gestures of that time, and a close asked by the
// window manager, are dropped. A window that a timer opens meanwhile takes
// its input. `work` must touch no widget and nothing else of the GUI
// thread's. What it throws is thrown here.
void waitOffGuiThread(const std::function<void()> &work);

}
