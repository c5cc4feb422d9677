#include "common/FatThroughFuse.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <fcntl.h>
#include <sys/statfs.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr long FuseSuperMagic = 0x65735546;

// Runs the tool with no descriptor of the test's but the standard ones: the
// FUSE server stays after its start, and must not hold a pipe that a parent
// reads to its end.
bool run(std::vector<QByteArray> arguments)
{
    std::vector<char *> argv;
    for (QByteArray &argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_RDWR);
        ::dup2(quiet, STDOUT_FILENO);
        ::dup2(quiet, STDERR_FILENO);
        ::closefrom(STDERR_FILENO + 1);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)
        && WEXITSTATUS(status) == 0;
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
