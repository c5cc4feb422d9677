/*
 * Turns the settings into the probe's first arguments and takes them back in the probe. arguments
 * writes only what differs from the defaults, and take reads the same spellings back from the
 * front. apply sets the limits first and gives up root last.
 */
#include "common/ProbeSettings.h"

#include <grp.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace {

constexpr uid_t Nobody = 65534;
constexpr gid_t NobodysGroup = 65534;

const char AsNobody[] = "--as-nobody";
const char SecondGroup[] = "--second-group=";
const char FileSizeLimit[] = "--file-size-limit=";
const char SignalEnds[] = "--file-size-signal-ends";

// The value of `argument` when it starts with `option`.
const char *valueOf(const char *argument, const char *option)
{
    const size_t length = std::strlen(option);
    return std::strncmp(argument, option, length) == 0 ? argument + length : nullptr;
}

}

QStringList ProbeSettings::arguments() const
{
    QStringList given;
    if (asNobody)
        given << AsNobody;
    if (secondGroup)
        given << SecondGroup + QString::number(secondGroup);
    // 0 is written, since no bytes at all is a limit too.
    if (fileSizeLimit >= 0)
        given << FileSizeLimit + QString::number(fileSizeLimit);
    if (fileSizeSignalEnds)
        given << SignalEnds;
    return given;
}

ProbeSettings ProbeSettings::take(int &argc, char **&argv)
{
    ProbeSettings settings;
    // Starts past the program's name; the loop stops at the first argument that is no setting.
    int taken = 1;
    for (; taken < argc; ++taken) {
        const char *argument = argv[taken];
        if (std::strcmp(argument, AsNobody) == 0)
            settings.asNobody = true;
        else if (const char *group = valueOf(argument, SecondGroup))
            settings.secondGroup = gid_t(std::strtoul(group, nullptr, 10));
        else if (const char *limit = valueOf(argument, FileSizeLimit))
            settings.fileSizeLimit = std::strtol(limit, nullptr, 10);
        else if (std::strcmp(argument, SignalEnds) == 0)
            settings.fileSizeSignalEnds = true;
        else
            break;
    }
    // the program's own name stays first
    argv[taken - 1] = argv[0];
    // With "prog --as-nobody x", taken stops at 2: argv[1] becomes "prog", argv moves on by one
    // and argc goes from 3 to 2; with no settings, nothing moves.
    argv += taken - 1;
    argc -= taken - 1;
    return settings;
}

std::string ProbeSettings::apply() const
{
    if (fileSizeLimit >= 0) {
        // With no core file allowed, SIGXFSZ, whose default action dumps core, writes none.
        const rlimit noCore {}, limit { rlim_t(fileSizeLimit), rlim_t(fileSizeLimit) };
        // Ignored, the write past the limit fails with EFBIG instead.
        std::signal(SIGXFSZ, fileSizeSignalEnds ? SIG_DFL : SIG_IGN);
        if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return "cannot limit the file size";
    }
    if (asNobody && ::geteuid() == 0) {
        const int groups = secondGroup ? 1 : 0;
        // Groups and group id go before the user id, since after setuid the process can change
        // neither; a count of 0 drops every supplementary group.
        if (::setgroups(groups, &secondGroup) != 0 || ::setgid(NobodysGroup) != 0
            || ::setuid(Nobody) != 0)
            return "cannot give up root";
    }
    return std::string();
}
