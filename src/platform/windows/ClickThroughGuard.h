#pragma once

namespace platform {

// Keeps the rest of a double-click that closed a prompt from landing on the
// window beneath: once a modal window closes by a click, the presses of that
// button within the system's double-click interval and distance of the
// closing click, by the events' own time stamps, reach no widget, nor do the
// double-clicks Qt makes of them or their releases (Qt then drops the drag).
// They are held at the window the system delivers them to, before it gives a
// widget the focus, the hover or the pressed look. A close by a key holds nothing,
// and every other press acts. One event filter on the application does it;
// it sees every modal window hide (message boxes and file dialogs included),
// and each guard's end.
class ClickThroughGuard
{
public:
    // Installs the filter on the application, the first time.
    ClickThroughGuard();
    // A prompt has ended: when the last click closed its window, its rest is held.
    ~ClickThroughGuard();
    ClickThroughGuard(const ClickThroughGuard &) = delete;
    ClickThroughGuard &operator=(const ClickThroughGuard &) = delete;
};

}
