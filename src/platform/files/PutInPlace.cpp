#include "platform/files/PutInPlace.h"

#include "platform/files/SaveTarget.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using platform::Moved;
using platform::SaveTarget;

bool isUnder(int folder, const QByteArray &name, const struct stat &file)
{
    struct stat now = {};
    return ::fstatat(folder, name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
        && platform::sameFile(now, file);
}

// Removes `name` only where it is still `file`: a name in a folder that
// others may write to can have been given to another file meanwhile.
void removeIfStill(int folder, const QByteArray &name, const struct stat &file)
{
    if (isUnder(folder, name, file))
        ::unlinkat(folder, name.constData(), 0);
}

int exchange(const SaveTarget &target, const QByteArray &hidden)
{
    return ::renameat2(target.folder, hidden.constData(), target.folder, target.name.constData(),
               RENAME_EXCHANGE)
            == 0
        ? 0
        : errno;
}

// What a file system (or a kernel) answers to a move it does not offer.
bool notOffered(int reason) { return reason == EINVAL || reason == ENOSYS || reason == EOPNOTSUPP; }

}

namespace platform {

Moved exchangeWithOld(int fd, const SaveTarget &target, const QByteArray &hidden, int *reason)
{
    struct stat made = {};
    if (::fstat(fd, &made) != 0) {
        *reason = errno;
        return Moved::Failed;
    }
    if (const int failed = exchange(target, hidden)) {
        if (notOffered(failed))
            return Moved::NotOffered;
        if (failed != ENOENT) {
            *reason = failed;
            return Moved::Failed;
        }
        // the old file has gone from the name, and no other has come
        removeIfStill(target.folder, hidden, made);
        return Moved::NameTaken;
    }
    if (isUnder(target.folder, hidden, target.old)) {
        // should the removal fail, the old file stays under the hidden name,
        // and the new one is the saved file all the same
        ::unlinkat(target.folder, hidden.constData(), 0);
        return Moved::Done;
    }
    // A file that took the name after the last look is not the old one: it
    // has the name back, and the new file the hidden name, which is removed.
    // Where a third file has taken the name meanwhile, nothing is moved back:
    // the one that came out stays under the hidden name, whole.
    if (isUnder(target.folder, target.name, made) && exchange(target, hidden) == 0)
        removeIfStill(target.folder, hidden, made);
    return Moved::NameTaken;
}

Moved moveToNewName(int fd, const SaveTarget &target, const QByteArray &hidden, int *reason)
{
    const int folder = target.folder;
    const char *from = hidden.constData(), *to = target.name.constData();
    if (::renameat2(folder, from, folder, to, RENAME_NOREPLACE) == 0)
        return Moved::Done;
    int failed = errno;
    if (notOffered(failed)) { // a file system that cannot be asked so: a second name
        failed = ::linkat(folder, from, folder, to, 0) == 0 ? 0 : errno;
        if (!failed) {
            struct stat made = {};
            if (::fstat(fd, &made) == 0)
                removeIfStill(folder, hidden, made);
            return Moved::Done;
        }
    }
    // FAT has neither: the name is looked at, then renamed to, and a file
    // that takes it between the two is replaced
    if (failed == EPERM || notOffered(failed)) {
        struct stat taken = {};
        if (::fstatat(folder, to, &taken, AT_SYMLINK_NOFOLLOW) == 0)
            failed = EEXIST;
        else
            failed = ::renameat(folder, from, folder, to) == 0 ? 0 : errno;
        if (!failed)
            return Moved::Done;
    }
    if (failed != EEXIST) {
        *reason = failed;
        return Moved::Failed;
    }
    struct stat made = {};
    if (::fstat(fd, &made) == 0)
        removeIfStill(folder, hidden, made);
    return Moved::NameTaken;
}

}
