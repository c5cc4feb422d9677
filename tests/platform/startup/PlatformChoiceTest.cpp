/*
 * Checks how the program picks the Qt platform plugins to start on and how it reads the session
 * that decides this. choosePlatforms maps a SessionSettings and a set of installed plugin names to
 * a ';'-separated list for Qt to try, or to nothing when the program is to print its one line
 * instead. readSessionSettings builds that SessionSettings from QT_QPA_PLATFORM, DISPLAY,
 * WAYLAND_DISPLAY and argv, and ScopedEnvironment keeps each case's variables from reaching the
 * next. missingPlatforms names the requested plugins for the error when none of them is installed.
 * installedPlatforms is checked before any QCoreApplication exists, and PlatformArguments appends
 * the choice to argv.
 */
#include "platform/startup/PlatformChoice.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <vector>

using platform::choosePlatforms;
using platform::SessionSettings;

namespace {

// Plugin keys as Qt names them, with every platform these cases touch installed; cases hold these
// sets by reference.
const std::set<std::string> Everything
    = { "xcb", "wayland", "wayland-egl", "offscreen", "minimal" };
// Lacks both Wayland plugins, so a Wayland-only session has nothing it can start on.
const std::set<std::string> NoWayland = { "xcb", "offscreen", "minimal" };
// Lacks xcb, so even a session with a working X11 display cannot start.
const std::set<std::string> NoX11 = { "wayland", "wayland-egl", "offscreen", "minimal" };

// The one line "no display was found", status 1.
constexpr const char *SaysTheOneLine = nullptr;

// One row of the choice table, read against choosePlatforms.
struct ChoiceCase
{
    const char *name;
    // An empty string means nothing was requested, as does a list with only separators.
    const char *requested; // -platform, else QT_QPA_PLATFORM
    // Whether an X11 display is named, which is what allows xcb.
    bool display;
    bool waylandDisplay;
    // A reference, so it must bind to one of the namespace-scope sets, which outlive the table.
    const std::set<std::string> &installed;
    // Either the exact list expected back, or SaysTheOneLine, which the loop tells apart by
    // comparing pointers.
    const char *startsOn;
};

// Restores the variables that a test sets, so that no test leaks into another.
class ScopedEnvironment
{
public:
    // Saves each variable that is set and then unsets it, so every case starts from an environment
    // with none of them.
    ScopedEnvironment()
    {
        for (const char *name : Names) {
            if (const char *value = std::getenv(name))
                m_saved.push_back({ name, value });
            unsetenv(name);
        }
    }
    // Unsets all three first, since a case may have set one that was absent before, then puts back
    // only the saved ones.
    ~ScopedEnvironment()
    {
        for (const char *name : Names)
            unsetenv(name);
        for (const auto &[name, value] : m_saved)
            setenv(name.c_str(), value.c_str(), 1);
    }

private:
    // The only variables saved and restored; any other variable a test sets is left as it is.
    static constexpr const char *Names[] = { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" };
    // Name and value pairs copied as strings, because the pointer getenv returns may not survive a
    // later setenv.
    std::vector<std::pair<std::string, std::string>> m_saved;
};

}

// Every combination of the session's displays and the requested platforms:
// the program starts (on the platforms Qt is to try, in order) or says the
// one line. X11 goes first wherever its display is there, since the windows
// place themselves.
TEST(PlatformChoiceTest, startsOnAPlatformThatHasItsDisplay)
{
    // For example, "wayland;xcb:nograb" with both displays gives "xcb:nograb;wayland": the xcb
    // entry keeps its arguments and moves to the front. A requested name keeps its case, as "XCB"
    // shows.
    const ChoiceCase cases[] = {
        { "X11 session", "", true, false, Everything, "xcb" },
        { "no session at all", "", false, false, Everything, SaysTheOneLine },
        { "Wayland session with XWayland", "", true, true, Everything, "xcb;wayland" },
        { "Wayland session without XWayland", "", false, true, Everything, "wayland" },
        { "Wayland session, no Wayland plugin", "", false, true, NoWayland, SaysTheOneLine },
        { "X11 session, no X11 plugin", "", true, false, NoX11, SaysTheOneLine },

        { "Wayland asked, XWayland there", "wayland", true, true, Everything, "xcb;wayland" },
        { "Wayland asked, XWayland there, no Wayland plugin", "wayland", true, true, NoWayland,
            "xcb" },
        { "Wayland asked, only X11", "wayland", true, false, Everything, "xcb" },
        { "Wayland asked, only Wayland", "wayland", false, true, Everything, "wayland" },
        { "Wayland asked, only Wayland, no Wayland plugin", "wayland", false, true, NoWayland,
            SaysTheOneLine },
        { "Wayland asked, no display", "wayland", false, false, Everything, SaysTheOneLine },
        { "Wayland EGL asked, XWayland there", "wayland-egl", true, true, Everything,
            "xcb;wayland-egl" },

        { "X11 asked, X11 there", "xcb", true, true, Everything, "xcb" },
        { "X11 asked, only Wayland", "xcb", false, true, Everything, SaysTheOneLine },
        { "X11 asked in capitals", "XCB", true, false, Everything, "XCB" },
        { "X11 asked with its arguments", "xcb:nograb", true, false, Everything, "xcb:nograb" },

        { "Wayland or X11, both there", "wayland;xcb", true, true, Everything, "xcb;wayland" },
        { "Wayland or X11, only Wayland", "wayland;xcb", false, true, Everything, "wayland" },
        { "Wayland or X11, no display", "wayland;xcb", false, false, Everything, SaysTheOneLine },
        { "Wayland or X11 with its arguments", "wayland;xcb:nograb", true, true, Everything,
            "xcb:nograb;wayland" },
        { "X11 or Wayland, both there", "xcb;wayland", true, true, Everything, "xcb;wayland" },

        { "offscreen, no display", "offscreen", false, false, Everything, "offscreen" },
        { "minimal, an X11 session", "minimal", true, false, Everything, "minimal" },
        { "X11 or offscreen, no display", "xcb;offscreen", false, false, Everything, "offscreen" },
        { "X11 or offscreen, X11 there", "xcb;offscreen", true, false, Everything,
            "xcb;offscreen" },
        { "a platform not installed", "eglfs", true, true, Everything, SaysTheOneLine },
        { "an empty list", ";", true, false, Everything, "xcb" },
    };
    for (const ChoiceCase &choice : cases) {
        SCOPED_TRACE(choice.name);
        // Aggregate order is requested, then X11 display, then Wayland display.
        const SessionSettings session { choice.requested, choice.display, choice.waylandDisplay };
        const std::optional<std::string> chosen = choosePlatforms(session, choice.installed);
        // The streamed *chosen is evaluated only when the check fails, which is when chosen holds
        // a value. In the other branch, value_or turns a missing result into readable text for the
        // mismatch report instead of throwing.
        if (choice.startsOn == SaysTheOneLine)
            EXPECT_FALSE(chosen.has_value()) << *chosen;
        else
            EXPECT_EQ(chosen.value_or("the one line"), choice.startsOn);
    }
}

// What Qt itself would take: -platform wins over QT_QPA_PLATFORM, the last
// -platform wins, and an empty variable names no display.
TEST(PlatformChoiceTest, readsTheSessionAsQtDoes)
{
    // A null pointer leaves a variable unset, while "" sets it to empty. The cases show that an
    // empty value counts as no display.
    const struct
    {
        const char *name;
        const char *qpaPlatform;
        const char *display;
        const char *waylandDisplay;
        std::vector<const char *> arguments;
        // Only its three fields are compared, one by one.
        SessionSettings expected;
    } cases[] = {
        { "nothing set", nullptr, nullptr, nullptr, {}, { "", false, false } },
        { "both displays", nullptr, ":15", "wayland-0", {}, { "", true, true } },
        { "empty display names", "", "", "", {}, { "", false, false } },
        { "the variable", "wayland;xcb", ":15", nullptr, {}, { "wayland;xcb", true, false } },
        { "the argument over the variable", "offscreen", nullptr, "wayland-0",
            { "-platform", "xcb" }, { "xcb", false, true } },
        { "two dashes", nullptr, nullptr, nullptr, { "--platform", "minimal" },
            { "minimal", false, false } },
        { "the last argument wins", nullptr, nullptr, nullptr,
            { "-platform", "xcb", "-platform", "offscreen" }, { "offscreen", false, false } },
        { "an argument without its value", "xcb", nullptr, nullptr, { "-platform" },
            { "xcb", false, false } },
        { "a value that is no option", nullptr, nullptr, nullptr,
            { "-platform", "-platform", "file" }, { "-platform", false, false } },
        { "a plain word", nullptr, nullptr, nullptr, { "platform", "xcb" }, { "", false, false } },
        // X11 reads -display in place of DISPLAY
        { "an X display as an argument", nullptr, nullptr, nullptr, { "-display", ":61" },
            { "", true, false } },
        { "an X display with two dashes", "wayland", nullptr, "wayland-0", { "--display", ":61" },
            { "wayland", true, true } },
        { "an empty -display leaves DISPLAY", nullptr, ":15", nullptr, { "-display", "" },
            { "", true, false } },
        { "an empty -display and no DISPLAY", nullptr, nullptr, nullptr, { "-display", "" },
            { "", false, false } },
        { "-display without its value", nullptr, nullptr, nullptr, { "-display" },
            { "", false, false } },
        { "-display takes its value", nullptr, nullptr, nullptr, { "-display", "-platform", "xcb" },
            { "", true, false } },
    };
    for (const auto &read : cases) {
        SCOPED_TRACE(read.name);
        // Made inside the loop, so each case starts clean and the outer environment returns after
        // the last case.
        const ScopedEnvironment environment;
        const std::pair<const char *, const char *> given[]
            = { { "QT_QPA_PLATFORM", read.qpaPlatform }, { "DISPLAY", read.display },
                  { "WAYLAND_DISPLAY", read.waylandDisplay } };
        // Null entries are skipped and stay unset, since the constructor has already cleared them.
        for (const auto &[name, value] : given) {
            if (value)
                setenv(name, value, 1);
        }
        // argv[0] is the program name, so options are read from the entries after it.
        std::vector<char *> argv { const_cast<char *>("tarno") };
        for (const char *argument : read.arguments)
            argv.push_back(const_cast<char *>(argument));
        // No trailing null is pushed, so argc alone bounds how far the arguments are read.
        const SessionSettings session
            = platform::readSessionSettings(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(session.requested, read.expected.requested);
        EXPECT_EQ(session.x11Display, read.expected.x11Display);
        EXPECT_EQ(session.waylandDisplay, read.expected.waylandDisplay);
    }
}

// Where none of the platforms asked for is installed, the start names them
// rather than a missing display; one that is installed, or none asked for,
// leaves the display to blame.
TEST(PlatformChoiceTest, namesTheRequestedPlatformsWhereNoneIsInstalled)
{
    // Requested names are always read with both displays absent, so only the platform list matters
    // here.
    const struct
    {
        const char *requested;
        const std::set<std::string> &installed;
        // Names with their ":arguments" removed, in the order requested. It is empty once any
        // requested name is installed, "XCB" included, or when the request lists no name at all.
        std::vector<std::string> missing;
    } cases[] = {
        { "nosuch", Everything, { "nosuch" } },
        { "NoSuch:arg=1", Everything, { "NoSuch" } },
        { "nosuch;other", Everything, { "nosuch", "other" } },
        { "wayland", NoWayland, { "wayland" } },
        { "nosuch;xcb", Everything, {} },
        { "XCB", Everything, {} },
        { "", NoX11, {} },
        { ";", Everything, {} },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.requested);
        const SessionSettings session { c.requested, false, false };
        EXPECT_EQ(platform::missingPlatforms(session, c.installed), c.missing);
    }
}

// The plugins are found before the application exists, where Qt looks for
// them; the offscreen one is what every test runs on.
TEST(PlatformChoiceTest, findsTheInstalledPluginsBeforeTheApplication)
{
    // The lookup has to run with no application yet, which is when the program chooses its
    // platforms.
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    const std::set<std::string> installed = platform::installedPlatforms();
    // Expects plugin keys, not library file names such as libqoffscreen.so.
    EXPECT_TRUE(installed.contains("offscreen"));
    EXPECT_FALSE(installed.contains("libqoffscreen.so"));
}

// The program's own arguments stay; the choice comes last, where it wins.
TEST(PlatformChoiceTest, givesTheChoiceAfterTheProgramsArguments)
{
    // Follows the C convention of a null after the last argument; argc 3 does not count it.
    char *argv[] = { const_cast<char *>("tarno"), const_cast<char *>("-platform"),
        const_cast<char *>("wayland"), nullptr };
    // Expects 3 original arguments plus "-platform" and the choice, giving a count of 5, with the
    // user's own -platform left in place ahead of the choice.
    platform::PlatformArguments arguments(3, argv, "xcb;wayland");
    ASSERT_EQ(arguments.count(), 5);
    const std::vector<std::string> given(arguments.values(), arguments.values() + 5);
    EXPECT_EQ(given,
        (std::vector<std::string> { "tarno", "-platform", "wayland", "-platform", "xcb;wayland" }));
    // The copy stays null-terminated at index count(), as argv must be.
    EXPECT_EQ(arguments.values()[5], nullptr);
}
