/*
 * Chooses a display platform before any Qt object exists, then builds the QApplication on it. The
 * constructor reads the session settings and the installed platforms. foundAPlatform must be true
 * before makeApplication is called, because the arguments it needs are made only in that case;
 * otherwise sayNoDisplay writes the reason.
 */
#include "workflow/StartUp.h"

#include "platform/startup/RuntimeFolder.h"
#include "platform/startup/StartMessages.h"
#include "platform/windows/Twips.h"

#include <QApplication>

#include <cstdio>
#include <set>

namespace {

constexpr const char *NoDisplayLine = "TARNO needs a graphical session: no display was found.\n";

// "the display system "nosuch" is not installed", each name in quotes.
std::string missingLine(const std::vector<std::string> &missing)
{
    std::string names;
    for (const std::string &name : missing)
        names += (names.empty() ? "\"" : ", \"") + name + '"';
    // One name takes the singular wording: {"nosuch"} gives "nosuch" with "is", while two names
    // give "a", "b" with "are".
    return missing.size() == 1
        ? "TARNO cannot start: the display system " + names + " is not installed.\n"
        : "TARNO cannot start: the display systems " + names + " are not installed.\n";
}

}

StartUp::StartUp(int argc, char **argv)
{
    const platform::SessionSettings session = platform::readSessionSettings(argc, argv);
    const std::set<std::string> installed = platform::installedPlatforms();
    m_platforms = platform::choosePlatforms(session, installed);
    m_missing = platform::missingPlatforms(session, installed);
    if (m_platforms)
        m_arguments = std::make_unique<platform::PlatformArguments>(argc, argv, *m_platforms);
}

int StartUp::sayNoDisplay() const
{
    // An empty missing list means nothing requested was absent, so the generic no-display line is
    // written.
    std::fputs(m_missing.empty() ? NoDisplayLine : missingLine(m_missing).c_str(), stderr);
    return 1;
}

std::unique_ptr<QApplication> StartUp::makeApplication()
{
    platform::nameRuntimeFolder();
    // a display that is named but does not answer is found out only here
    const platform::StartMessages held(NoDisplayLine);
    auto app = std::make_unique<QApplication>(m_arguments->count(), m_arguments->values());
    platform::setApplicationFont();
    return app;
}
