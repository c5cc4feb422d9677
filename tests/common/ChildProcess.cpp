/*
 * Runs a callback in a forked child and brings the string it returns back to the parent through a
 * pipe, optionally after a root child takes the Nobody ids. The parent reads the pipe to end of
 * file before waiting, so a child writing more than the pipe holds cannot stall, and the exit
 * status then tells whether the work returned or a signal ended it.
 */
#include "common/ChildProcess.h"

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534;

bool dropRoot()
{
    if (::geteuid() != 0)
        return true;
    // Groups go first, because a process that has already left root by setuid can no longer change
    // them.
    return ::setgroups(0, nullptr) == 0 && ::setgid(Nobody) == 0 && ::setuid(Nobody) == 0;
}

void writeAll(int fd, const std::string &bytes)
{
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.data() + written, bytes.size() - written);
        // A failed or empty write ends the loop, and the parent gets only the bytes that arrived.
        if (step <= 0)
            return;
        written += static_cast<size_t>(step);
    }
}

}

ChildOutcome runInChild(const std::function<std::string()> &work, bool withoutRoot)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        // If leaving root fails, the work never runs and this text comes back as its output.
        const std::string output = withoutRoot && !dropRoot() ? "cannot give up root" : work();
        writeAll(pipeEnds[1], output);
        ::_exit(0); // no exit handlers: they belong to the parent
    }
    ::close(pipeEnds[1]);
    ChildOutcome outcome;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        outcome.output.append(buffer, static_cast<size_t>(n));
    ::close(pipeEnds[0]);
    int status = 0;
    // After a failed fork the read ends at once, so the outcome has empty output, finished false
    // and signal 0.
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return outcome;
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}
