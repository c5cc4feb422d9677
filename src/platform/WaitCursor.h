#pragma once

namespace platform {

// Shows the hourglass while it lives; the default pointer comes back on every
// way out of the scope, early returns included.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

    // Whether any guard is alive now (for tests).
    static bool isShown();
};

}
