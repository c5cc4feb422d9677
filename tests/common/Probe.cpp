/*
 * Starts the probe program with posix_spawn, its standard output on a pipe and its standard input
 * on a socket, or on a terminal of its own in a new session. It then polls three things at once:
 * the output to read, the planned input to write, and a pidfd that tells when the probe ends. The
 * run is over once the output has closed and the probe has ended, or at the bound, where the probe
 * is killed. The probe is always reaped before the outcome is returned.
 */
#include "common/Probe.h"

#include <QFile>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

// A file descriptor, closed when it goes.
class Descriptor
{
public:
    // -1 holds nothing.
    explicit Descriptor(int fd = -1)
        : m_fd(fd)
    {
    }
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    // The held descriptor is closed before another is taken, so none leaks.
    void reset(int fd = -1)
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = fd;
    }

private:
    int m_fd;
};

// Reads what is there now into `into`: false once the other end is closed.
bool readSome(int fd, std::string &into)
{
    char buffer[4096];
    for (;;) {
        // On this non-blocking descriptor, EAGAIN means all that was there is read and the other
        // end is still open; 0 means end of file.
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, size_t(n));
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
}

// A terminal of the test's own: its master here, the name of its other end.
bool openTerminal(Descriptor &master, std::string &name)
{
    // O_NOCTTY keeps it from becoming the test's own terminal; grantpt and unlockpt must come
    // before the other end can be opened by its name.
    master.reset(::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC));
    char buffer[256];
    if (!master.isOpen() || ::grantpt(master.get()) != 0 || ::unlockpt(master.get()) != 0
        || ::ptsname_r(master.get(), buffer, sizeof buffer) != 0)
        return false;
    name = buffer;
    return true;
}

}

Probe::Probe(QString program)
    : m_program(std::move(program))
{
}

Probe &Probe::with(const ProbeSettings &settings)
{
    m_settings = settings;
    return *this;
}

Probe &Probe::withInput(QByteArray bytes)
{
    m_input = std::move(bytes);
    return *this;
}

Probe &Probe::withSilentTerminal()
{
    m_terminal = true;
    return *this;
}

Probe &Probe::withBound(std::chrono::milliseconds bound)
{
    m_bound = bound;
    return *this;
}

Probe::Outcome Probe::run(const QStringList &arguments) const
{
    Outcome outcome;
    // a socket, not a pipe: a probe that ends unread must not end the test with SIGPIPE
    int inputEnds[2], outputEnds[2];
    // CLOEXEC keeps these ends out of the probe; the dup2 below gives it its own end as descriptor
    // 0 without that flag.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inputEnds) != 0)
        return outcome;
    Descriptor input(inputEnds[0]), probeInput(inputEnds[1]);
    if (::pipe2(outputEnds, O_CLOEXEC) != 0)
        return outcome;
    Descriptor output(outputEnds[0]), probeOutput(outputEnds[1]);
    Descriptor master;
    std::string terminal;
    if (m_terminal && !openTerminal(master, terminal)) {
        outcome.output = "no terminal";
        return outcome;
    }

    // The settings' arguments go first, where ProbeSettings::take looks for them; argv points into
    // these words, so they must outlive the spawn.
    std::vector<QByteArray> words { QFile::encodeName(m_program) };
    for (const QString &argument : m_settings.arguments() + arguments)
        words.push_back(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    if (m_terminal) // opened by the leader of a new session: its controlling terminal
        ::posix_spawn_file_actions_addopen(&actions, 0, terminal.c_str(), O_RDWR, 0);
    else
        ::posix_spawn_file_actions_adddup2(&actions, probeInput.get(), 0);
    ::posix_spawn_file_actions_adddup2(&actions, probeOutput.get(), 1);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    posix_spawnattr_t attributes;
    ::posix_spawnattr_init(&attributes);
    // Every signal goes back to its default action and none stays blocked, so what the test
    // process ignores or blocks does not change how the probe ends.
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    ::posix_spawnattr_setsigdefault(&attributes, &all);
    ::posix_spawnattr_setsigmask(&attributes, &none);
    ::posix_spawnattr_setflags(&attributes,
        short(POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK
            | (m_terminal ? POSIX_SPAWN_SETSID : 0)));
    pid_t probe = -1;
    const int failed = ::posix_spawn(&probe, argv[0], &actions, &attributes, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    ::posix_spawnattr_destroy(&attributes);
    // Without closing the probe's ends here, the test's own write end would keep the output from
    // ever reaching end of file.
    probeInput.reset();
    probeOutput.reset();
    if (failed != 0) {
        outcome.output = "cannot start " + words[0].toStdString();
        return outcome;
    }

    ::fcntl(output.get(), F_SETFL, O_NONBLOCK); // this end only: the probe writes as it likes
    // With nothing to give, the probe reads end of file at once.
    if (m_input.isEmpty())
        input.reset();
    else
        ::fcntl(input.get(), F_SETFL, O_NONBLOCK);
    // The pidfd becomes readable when the probe ends; where it cannot be opened, the loop waits
    // only for the output to close.
    const Descriptor ended(int(::syscall(SYS_pidfd_open, probe, 0)));
    bool outputOpen = true, running = ended.isOpen();
    qsizetype written = 0;
    const Clock::time_point deadline = Clock::now() + m_bound;
    while (outputOpen || running) {
        // Rounded up: 0.4 ms left gives 1, not a poll of 0 that returns at once.
        const auto left
            = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            break;
        pollfd watched[3];
        nfds_t count = 0;
        // A slot not wanted gets -1, which poll skips, leaving its revents 0; the slots keep the
        // places 0, 1 and 2 read below.
        const auto watch = [&](const Descriptor &fd, short events, bool when) {
            watched[count] = { when ? fd.get() : -1, events, 0 };
            ++count;
        };
        watch(output, POLLIN, outputOpen);
        watch(input, POLLOUT, input.isOpen());
        watch(ended, POLLIN, running);
        if (::poll(watched, count, int(left)) < 0 && errno != EINTR)
            break;
        // Any event, a hang-up too, leads to a read, which tells end of file apart from data.
        if (watched[0].revents && !readSome(output.get(), outcome.output))
            outputOpen = false;
        if (watched[1].revents) {
            // MSG_NOSIGNAL: a probe that closed its input gives EPIPE here, not SIGPIPE.
            const ssize_t n = ::send(input.get(), m_input.constData() + written,
                size_t(m_input.size() - written), MSG_NOSIGNAL);
            // With 10000 bytes planned and 4096 taken, written becomes 4096 and the rest goes on
            // later turns.
            written += n > 0 ? n : 0;
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == m_input.size())
                input.reset(); // the probe reads to its end
        }
        if (watched[2].revents)
            running = false;
    }
    // A probe that ended while something it started still holds its output open is not in time.
    outcome.inTime = !running && !outputOpen;
    if (!outcome.inTime)
        ::kill(probe, SIGKILL);
    int status = 0;
    while (::waitpid(probe, &status, 0) < 0 && errno == EINTR) { }
    // A probe ended by a signal sets signal and leaves finished false.
    outcome.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    outcome.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return outcome;
}
