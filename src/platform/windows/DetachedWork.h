#pragma once

#include <exception>
#include <functional>

class QEventLoop;

namespace platform {

// Runs `work` on the thread that calls it, its own, then lets go of what the
// work holds there, whether anybody still waits for it or not. What it threw,
// for its waiter to throw again.
std::exception_ptr runAndRelease(std::function<void()> &work);

// Ends `loop` from the work's thread: queued, as the loop may not be running
// yet, and quits once it is.
void quitWhenRunning(QEventLoop &loop);

}
