#pragma once

#include <QStringList>

#include <string>
#include <sys/types.h>

// The rights and limits that a probe (a helper program of the tests) takes
// on just before its work, as a user's program would have them: the test
// gives them as the probe's first arguments, the probe's main takes them.
struct ProbeSettings
{
    // A probe of root's becomes the user "nobody"; a probe of another user's
    // keeps that user's rights, which bind already.
    bool asNobody = false;
    gid_t secondGroup = 0; // with asNobody: a second group of nobody's; 0 for none
    long fileSizeLimit = -1; // no file is written past this many bytes; -1: no limit
    // Past the limit the signal SIGXFSZ ends the probe (a program stopped at
    // the write), else the write fails (a full disk).
    bool fileSizeSignalEnds = false;

    QStringList arguments() const;
    // Takes the settings from the front of the arguments and leaves the rest.
    static ProbeSettings take(int &argc, char **&argv);
    // Takes them on: an empty text, or what could not be taken on.
    std::string apply() const;
};
