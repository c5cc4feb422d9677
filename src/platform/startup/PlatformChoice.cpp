/*
 * Chooses the Qt windowing platforms before the application is made: readSessionSettings gathers
 * the request and the named displays, installedPlatforms reads plugin keys from their metadata,
 * choosePlatforms orders the request against both, and missingPlatforms names what is absent.
 * PlatformArguments appends the choice as a final -platform to a copy of argv.
 */
#include "platform/startup/PlatformChoice.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QPluginLoader>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
        [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "xcb:nograb" names xcb; Qt matches the name without regard to case.
std::string nameOf(const std::string &entry) { return lowerCase(entry.substr(0, entry.find(':'))); }

bool isWayland(const std::string &name) { return name.starts_with("wayland"); }

// Splits on ';', dropping empty entries and entries with no name before ':', so
// "wayland;;:x;xcb:nograb" gives "wayland" and "xcb:nograb".
std::vector<std::string> entriesOf(const std::string &list)
{
    std::vector<std::string> entries;
    std::size_t start = 0;
    // The <= lets the text after the last ';' count, with find's npos capped to the size.
    while (start <= list.size()) {
        const std::size_t end = std::min(list.find(';', start), list.size());
        if (end > start && !nameOf(list.substr(start, end - start)).empty())
            entries.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return entries;
}

bool hasItsDisplay(const std::string &name, const SessionSettings &session)
{
    if (name == "xcb")
        return session.x11Display;
    if (isWayland(name))
        return session.waylandDisplay;
    return true; // one that needs no display, as offscreen for the tests
}

}

// Later -platform arguments overwrite earlier ones and the environment value; a -platform or
// -display with no value after it is ignored.
SessionSettings readSessionSettings(int argc, char **argv)
{
    SessionSettings session;
    const char *display = nullptr; // X11 takes -display over DISPLAY
    if (const char *requested = std::getenv("QT_QPA_PLATFORM"))
        session.requested = requested;
    for (int i = 1; i < argc; ++i) {
        const char *argument = argv[i];
        // An empty argument fails here; "--x" loses one dash so both spellings compare alike.
        if (argument[0] != '-')
            continue;
        if (argument[1] == '-')
            ++argument;
        if (std::strcmp(argument, "-platform") == 0 && i + 1 < argc)
            session.requested = argv[++i];
        else if (std::strcmp(argument, "-display") == 0 && i + 1 < argc)
            display = argv[++i];
    }
    // an empty -display leaves X11 to DISPLAY
    session.x11Display = (display && *display) || !qEnvironmentVariableIsEmpty("DISPLAY");
    session.waylandDisplay = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    return session;
}

std::set<std::string> installedPlatforms()
{
    std::set<std::string> installed;
    for (const QString &path : QCoreApplication::libraryPaths()) {
        const QDir folder(path + QLatin1String("/platforms"));
        for (const QString &file : folder.entryList(QDir::Files)) {
            // the plugin's own description, read without loading it
            const QJsonArray keys = QPluginLoader(folder.filePath(file))
                                        .metaData()
                                        .value(QLatin1String("MetaData"))
                                        .toObject()
                                        .value(QLatin1String("Keys"))
                                        .toArray();
            for (const QJsonValue &key : keys)
                installed.insert(lowerCase(key.toString().toStdString()));
        }
    }
    return installed;
}

// Request "wayland;xcb:nograb", both installed and both displays named: the wayland entry first
// adds "xcb:nograb", then itself; the later xcb entry repeats a name, giving "xcb:nograb;wayland".
// Without DISPLAY only "wayland" stays.
std::optional<std::string> choosePlatforms(
    const SessionSettings &session, const std::set<std::string> &installed)
{
    std::vector<std::string> entries = entriesOf(session.requested);
    if (entries.empty())
        entries = { "xcb", "wayland" };
    // X11 as the list gives it, with its arguments, or plain
    const auto named = [&](const std::string &name) {
        const auto found = std::find_if(entries.begin(), entries.end(),
            [&](const std::string &entry) { return nameOf(entry) == name; });
        return found != entries.end() ? *found : name;
    };

    std::vector<std::string> chosen;
    std::set<std::string> chosenNames;
    // An entry is kept only where its plugin is installed, its display is named and its name is
    // not chosen yet, so the first entry of a name wins.
    const auto add = [&](const std::string &entry) {
        const std::string name = nameOf(entry);
        if (installed.contains(name) && hasItsDisplay(name, session)
            && chosenNames.insert(name).second)
            chosen.push_back(entry);
    };
    for (const std::string &entry : entries) {
        // A Wayland entry brings xcb in front of it, as plain "xcb" where the request has none.
        if (isWayland(nameOf(entry)))
            add(named("xcb"));
        add(entry);
    }
    if (chosen.empty())
        return std::nullopt;
    std::string platforms = chosen.front();
    for (std::size_t i = 1; i < chosen.size(); ++i)
        platforms += ';' + chosen[i];
    return platforms;
}

// One installed entry makes the answer empty; otherwise names come with their arguments cut but
// their case kept, so "Wayland:x" is given as "Wayland".
std::vector<std::string> missingPlatforms(
    const SessionSettings &session, const std::set<std::string> &installed)
{
    std::vector<std::string> missing;
    for (const std::string &entry : entriesOf(session.requested)) {
        if (installed.contains(nameOf(entry)))
            return {};
        missing.push_back(entry.substr(0, entry.find(':')));
    }
    return missing;
}

// Two more than argc; count() is a reference so QApplication can lower it as it removes arguments.
PlatformArguments::PlatformArguments(int argc, char **argv, const std::string &platforms)
    : m_texts(argv, argv + argc)
{
    m_texts.push_back("-platform");
    m_texts.push_back(platforms);
    // Pointers are taken once m_texts is complete, since a later push_back could reallocate and
    // move the strings.
    for (std::string &text : m_texts)
        m_values.push_back(text.data());
    // A trailing null pointer, as in main's argv, not counted.
    m_values.push_back(nullptr);
    m_count = static_cast<int>(m_texts.size());
}

}
