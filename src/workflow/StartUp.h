#pragma once

#include "platform/startup/PlatformChoice.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QApplication;

// The start of the program: it runs on a platform that can show its windows,
// and says in one line, with status 1, where there is none: that no display
// was found, or which requested display system is not installed.
class StartUp
{
public:
    StartUp(int argc, char **argv);

    bool foundAPlatform() const { return m_platforms.has_value(); }
    int sayNoDisplay() const;
    // The application, quiet where XDG_RUNTIME_DIR is unset, with the
    // windows' face for every window.
    std::unique_ptr<QApplication> makeApplication();

private:
    std::optional<std::string> m_platforms;
    std::vector<std::string> m_missing; // requested, none of them installed
    std::unique_ptr<platform::PlatformArguments> m_arguments;
};
