#include "common/FatThroughFuse.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr long FuseSuperMagic = 0x65735546;

// Runs the tool with no descriptor of the test's but the standard ones: the
// FUSE server stays after its start, and must not hold a pipe that a parent
// reads to its end. Spawned, not forked: a fork of a test process with other
// threads could wait for ever on a lock that one of them held.
bool run(std::vector<QByteArray> arguments)
{
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    ::posix_spawn_file_actions_init(&actions);
    ::posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    ::posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    ::posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = -1;
    const int failed = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    ::posix_spawn_file_actions_destroy(&actions);
    if (failed != 0)
        return false;
    int status = 0;
    while (::waitpid(child, &status, 0) < 0) {
        if (errno != EINTR)
            return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}

FatThroughFuse::FatThroughFuse(const QString &folder)
    : m_image(folder + "/stick.img")
    , m_mountPoint(folder + "/stick")
{
    if (!QDir().mkdir(m_mountPoint))
        return;
    const QByteArray image = QFile::encodeName(m_image);
    m_mounted = run({ "truncate", "-s", "8M", image }) && run({ "mkfs.vfat", image })
        && run({ "fusefat", "-o", "rw+", image, QFile::encodeName(m_mountPoint) }) && isFuse();
}

FatThroughFuse::~FatThroughFuse()
{
    if (m_mounted)
        run({ "fusermount", "-u", QFile::encodeName(m_mountPoint) });
}

bool FatThroughFuse::toolsThere()
{
    return ::access("/dev/fuse", R_OK | W_OK) == 0
        && std::system("command -v fusefat mkfs.vfat fusermount >/dev/null 2>&1") == 0;
}

bool FatThroughFuse::isFuse() const
{
    struct statfs info = {};
    return ::statfs(QFile::encodeName(m_mountPoint).constData(), &info) == 0
        && info.f_type == FuseSuperMagic;
}
