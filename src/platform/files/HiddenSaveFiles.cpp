#include "platform/files/HiddenSaveFiles.h"

#include "platform/files/SaveTarget.h"

#include <QRandomGenerator>

#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::sameFile;

constexpr char Prefix[] = ".tarno-save-";
constexpr qsizetype PrefixLength = sizeof Prefix - 1;
// Long enough that a save on this or another machine, whose lock may not
// reach here, has ended.
constexpr time_t UnusedFor = 10 * 60;

bool isLeftOver(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_nlink == 1
        && info.st_mtim.tv_sec <= std::time(nullptr) - UnusedFor;
}

void removeIfStopped(int folder, const char *name)
{
    struct stat listed = {};
    if (::fstatat(folder, name, &listed, AT_SYMLINK_NOFOLLOW) != 0 || !isLeftOver(listed))
        return;
    const int fd
        = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat opened = {}, now = {};
    // a running save holds its file locked from before it has a name
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &opened) == 0 && sameFile(opened, listed)
        && isLeftOver(opened) && ::fstatat(folder, name, &now, AT_SYMLINK_NOFOLLOW) == 0
        && sameFile(now, opened))
        ::unlinkat(folder, name, 0);
    ::close(fd);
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
    while (const dirent *entry = ::readdir(entries)) {
        if (isHiddenSaveName(QByteArray(entry->d_name)))
            removeIfStopped(listing, entry->d_name);
    }
    ::closedir(entries);
}

}
