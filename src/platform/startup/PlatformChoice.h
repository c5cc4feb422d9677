#pragma once

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace platform {

// What the choice of the windowing platform rests on.
struct SessionSettings
{
    // -platform, else QT_QPA_PLATFORM: one platform or a list ("wayland;xcb"),
    // each name perhaps followed by its own arguments ("xcb:nograb")
    std::string requested;
    bool x11Display = false; // -display or DISPLAY names one
    bool waylandDisplay = false; // WAYLAND_DISPLAY names one
};

// Read as Qt reads them: an empty variable is no variable, the last
// -platform (or --platform) wins over QT_QPA_PLATFORM, and X11 takes the
// display that -display names in place of DISPLAY.
SessionSettings readSessionSettings(int argc, char **argv);

// The keys of the platform plugins where Qt looks for them, in lower case.
std::set<std::string> installedPlatforms();

// The platforms for Qt to try, in order, as Qt takes a list ("xcb;wayland"),
// or none when no installed platform has its display. The windows place
// themselves, which X11 allows and Wayland does not: X11 goes before Wayland
// wherever both are there, as with XWayland.
std::optional<std::string> choosePlatforms(
    const SessionSettings &session, const std::set<std::string> &installed);

// The requested platforms, as named, where none of them is installed; none
// where nothing was requested or one of them is there.
std::vector<std::string> missingPlatforms(
    const SessionSettings &session, const std::set<std::string> &installed);

// The program's arguments with the chosen platforms given last, where Qt
// takes them over any -platform before. They must live as long as the
// application made from them.
class PlatformArguments
{
public:
    PlatformArguments(int argc, char **argv, const std::string &platforms);
    PlatformArguments(const PlatformArguments &) = delete;
    PlatformArguments &operator=(const PlatformArguments &) = delete;

    int &count() { return m_count; }
    char **values() { return m_values.data(); }

private:
    std::vector<std::string> m_texts;
    std::vector<char *> m_values;
    int m_count = 0;
};

}
