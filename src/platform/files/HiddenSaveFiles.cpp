#include "platform/files/HiddenSaveFiles.h"

#include "platform/files/SaveTarget.h"

#include <QRandomGenerator>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

using platform::sameFile;

constexpr char Prefix[] = ".tarno-save-";
constexpr qsizetype PrefixLength = sizeof Prefix - 1;
// Long enough that a save on this or another machine, whose lock may not
// reach here, has ended.
constexpr time_t UnusedFor = 10 * 60;

std::function<std::time_t()> g_clock;

std::time_t now() { return g_clock ? g_clock() : std::time(nullptr); }

// Only the saver's own: another user's file (root's save too) may still be
// that user's, whatever its name.
bool isLeftOver(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1 && info.st_uid == ::geteuid()
        && info.st_mtim.tv_sec <= now() - UnusedFor;
}

// A hidden file that a stopped save seems to have left, held open and
// locked by the look itself, so that no save takes it meanwhile.
struct LeftOver
{
    QByteArray name;
    struct stat info = {};
    int fd = -1;
    bool heldOpen = false;
};

bool openIfStopped(int folder, const char *name, LeftOver &leftOver)
{
    struct stat listed = {};
    if (::fstatat(folder, name, &listed, AT_SYMLINK_NOFOLLOW) != 0 || !isLeftOver(listed))
        return false;
    const int fd
        = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat opened = {};
    // a running save holds its file locked from before it has a name
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0 || ::fstat(fd, &opened) != 0
        || !sameFile(opened, listed) || !isLeftOver(opened)) {
        ::close(fd);
        return false;
    }
    leftOver = { QByteArray(name), opened, fd, false };
    return true;
}

bool isOwnLook(const std::vector<LeftOver> &leftOvers, bool ownProcess, int fd)
{
    if (!ownProcess)
        return false;
    for (const LeftOver &leftOver : leftOvers) {
        if (leftOver.fd == fd)
            return true;
    }
    return false;
}

// Marks the files that a process holds open through `descriptors` (its
// /proc/<pid>/fd), the look's own descriptors aside.
void markOpenIn(int descriptors, bool ownProcess, std::vector<LeftOver> &leftOvers)
{
    DIR *entries = ::fdopendir(descriptors);
    if (!entries) {
        ::close(descriptors);
        return;
    }
    while (const dirent *entry = ::readdir(entries)) {
        if (entry->d_name[0] == '.' || isOwnLook(leftOvers, ownProcess, std::atoi(entry->d_name)))
            continue;
        char to[PATH_MAX];
        const ssize_t size = ::readlinkat(::dirfd(entries), entry->d_name, to, sizeof to);
        if (size <= 0)
            continue;
        const QByteArray path(to, size);
        for (LeftOver &leftOver : leftOvers) {
            // only a file under that name is asked after, so that no other
            // open file (one on a share that has gone) can hold the save up
            struct stat open = {};
            if (!leftOver.heldOpen && path.endsWith('/' + leftOver.name)
                && ::fstatat(::dirfd(entries), entry->d_name, &open, 0) == 0
                && sameFile(open, leftOver.info))
                leftOver.heldOpen = true;
        }
    }
    ::closedir(entries);
}

// A file still open in a process, though no save's, is still written or read
// there: removed, its writes would go into a file without a name. Only the
// saver's own processes can be looked into, which is enough, since only the
// saver's own files are removed.
void markHeldOpen(std::vector<LeftOver> &leftOvers)
{
    DIR *processes = ::opendir("/proc");
    if (!processes) { // nothing can say whether they are open: they stay
        for (LeftOver &leftOver : leftOvers)
            leftOver.heldOpen = true;
        return;
    }
    const pid_t self = ::getpid();
    while (const dirent *process = ::readdir(processes)) {
        char *end = nullptr;
        const long pid = std::strtol(process->d_name, &end, 10);
        if (pid <= 0 || *end)
            continue;
        const QByteArray descriptors = QByteArray(process->d_name) + "/fd";
        const int fd = ::openat(
            ::dirfd(processes), descriptors.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) // else another user's process, or one that has ended
            markOpenIn(fd, pid == self, leftOvers);
    }
    ::closedir(processes);
}

}

namespace platform {

QByteArray hiddenSaveName()
{
    return Prefix + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

bool isHiddenSaveName(const QByteArray &name)
{
    if (!name.startsWith(Prefix))
        return false;
    const QByteArray ending = name.mid(PrefixLength);
    if (ending.isEmpty() || ending.size() > 7)
        return false;
    for (const char c : ending) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z')))
            return false;
    }
    return true;
}

void setStoppedSaveClock(std::function<std::time_t()> now) { g_clock = std::move(now); }

void removeStoppedSaves(int folder)
{
    const int listing = openToRead(folder);
    if (listing < 0)
        return; // a folder that cannot be read: its leftovers stay
    DIR *entries = ::fdopendir(listing);
    if (!entries) {
        ::close(listing);
        return;
    }
    std::vector<LeftOver> leftOvers;
    while (const dirent *entry = ::readdir(entries)) {
        LeftOver leftOver;
        if (isHiddenSaveName(QByteArray(entry->d_name))
            && openIfStopped(listing, entry->d_name, leftOver))
            leftOvers.push_back(leftOver);
    }
    if (!leftOvers.empty())
        markHeldOpen(leftOvers);
    for (const LeftOver &leftOver : leftOvers) {
        struct stat now = {};
        if (!leftOver.heldOpen
            && ::fstatat(listing, leftOver.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
            && sameFile(now, leftOver.info))
            ::unlinkat(listing, leftOver.name.constData(), 0);
        ::close(leftOver.fd);
    }
    ::closedir(entries);
}

}
