#pragma once

#include "common/ProbeSettings.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>
#include <string>

// A helper program of the tests, started afresh for each run. A case that
// needs a process of its own (other rights, a file size limit, a terminal
// of its own, a stop midway) runs in one, never in a fork of the test
// process: a fork keeps the locks that the other threads of the test
// process (libcups's workers among them) held at that moment, and may wait
// on them for ever.
class Probe
{
public:
    // What a run of the probe gave back.
    struct Outcome
    {
        std::string output; // what it wrote to its standard output
        bool finished = false; // it exited with 0
        int signal = 0; // the signal that ended it, or 0
        bool inTime = false; // it ended within the bound; else it was killed there
    };

    explicit Probe(QString program);

    // Taken on by the probe just before its work.
    Probe &with(const ProbeSettings &settings);
    // The probe's standard input; by default it reads nothing.
    Probe &withInput(QByteArray bytes);
    // The probe leads a session of its own whose terminal, its standard
    // input, is one of the test's that nobody types on, as a program
    // started from a terminal has: what waits to read there waits for ever.
    Probe &withSilentTerminal();
    // Past this the probe is killed (60 s unless given).
    Probe &withBound(std::chrono::milliseconds bound);

    Outcome run(const QStringList &arguments) const;

private:
    QString m_program;
    ProbeSettings m_settings;
    QByteArray m_input;
    bool m_terminal = false;
    std::chrono::milliseconds m_bound = std::chrono::seconds(60);
};
