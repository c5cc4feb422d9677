#pragma once

namespace platform {

// Keeps the rest of a double-click that closed a modal window from landing on
// the window beneath: for the system's double-click interval after a modal
// window closes, mouse presses reach no window, nor do the releases that
// belong to them. One event filter on the application does it; it sees every
// modal window hide (message boxes and file dialogs included, and a window
// that a button closes before it opens the next), and each guard's end.
class ClickThroughGuard
{
public:
    // Installs the filter on the application, the first time.
    ClickThroughGuard();
    // A modal show has ended: presses are held from now.
    ~ClickThroughGuard();
    ClickThroughGuard(const ClickThroughGuard &) = delete;
    ClickThroughGuard &operator=(const ClickThroughGuard &) = delete;
};

}
