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
    // Whether the hourglass is on the screen now.
    static bool isHourglassUp();
};

// Lives while a prompt (a message box, a file dialog, a modal window) waits
// for the user: the guards alive when it starts give way to the normal
// pointer, and their hourglass comes back when it ends. Guards made during the
// prompt, by the prompt's own handlers, show theirs as usual.
class PromptPointer
{
public:
    PromptPointer();
    ~PromptPointer();
    PromptPointer(const PromptPointer &) = delete;
    PromptPointer &operator=(const PromptPointer &) = delete;
};

}
