#pragma once

namespace platform {

// Holds Qt's messages while the application is made, from every thread, and
// passes them on when it goes. A platform plugin that cannot reach its display
// ends the program from inside QApplication's constructor, with Qt's abort and
// its advice to reinstall: that end is told in the given line instead, and
// any other fatal message passes on after the held ones; both end with
// status 1, never with an abort.
class StartMessages
{
public:
    explicit StartMessages(const char *displayRefusedLine);
    ~StartMessages();
    StartMessages(const StartMessages &) = delete;
    StartMessages &operator=(const StartMessages &) = delete;
};

}
