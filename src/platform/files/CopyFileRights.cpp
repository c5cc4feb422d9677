#include "platform/files/CopyFileRights.h"

#include "platform/files/ModeProbe.h"
#include "platform/files/SaveTarget.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using platform::modeProbe;
using platform::procPath;
using platform::SaveTarget;

// The access list beyond the mode (POSIX ACL), as the kernel keeps it.
constexpr char AccessList[] = "system.posix_acl_access";

// What a file system that keeps no mode says to a change of one.
bool meansNoModes(int reason) { return reason == ENOSYS || reason == ENOTSUP; }

// Whether the file system keeps no mode, and so no owner either (FAT, also
// one that a user mounted through FUSE, where every file is root's): a
// change of the mode of the saver's own new file does not hold, or is
// refused where the file system is of the FAT family. Any other refusal is
// the system's (root on a share that takes root for nobody), and is told, as
// a refusal later on is.
bool keepsNoModes(int fd, int *reason)
{
    struct stat made = {};
    if (::fstat(fd, &made) != 0) {
        *reason = errno;
        return false;
    }
    // its owner's execute bit, on a file that no one else may use yet
    const mode_t probe = (made.st_mode ^ S_IXUSR) & 07777;
    if (const int refused = modeProbe().changeMode(fd, probe)) {
        if (modeProbe().onFatFamily(fd))
            return true;
        *reason = refused;
        return false;
    }
    if (::fstat(fd, &made) != 0) {
        *reason = errno;
        return false;
    }
    return (made.st_mode & 07777) != probe;
}

bool hasNoAccessLists(int reason) { return reason == ENOTSUP || reason == ENOSYS; }

// The old file's access list (size 0: only its size), read through the held
// old file, not its name, which another file may have taken meanwhile. An
// O_PATH descriptor takes no fgetxattr, but its name under /proc leads to it.
ssize_t readOldAccessList(const SaveTarget &target, char *list, size_t size)
{
    if (::access(procPath(target.oldFile).constData(), F_OK) == 0)
        return ::getxattr(procPath(target.oldFile).constData(), AccessList, list, size);
    const QByteArray name = QFile::encodeName(target.folderPath) + '/' + target.name;
    return ::lgetxattr(name.constData(), AccessList, list, size);
}

}

namespace platform {

// Nothing where the file system keeps no mode; else the old file's owner and
// group, its mode, and then its access list, last since setting the mode
// rewrites the list's mask. Who owns the file is kept where the system
// allows (root; a user's own file whose group is another of theirs), else its
// group where that is one of the saver's; where neither is, the file is the
// saver's, as any new file of theirs, and has no set-user or set-group bit of
// the old owner's.
int copyOldFileRights(int fd, const SaveTarget &target)
{
    int reason = 0;
    if (keepsNoModes(fd, &reason) || reason)
        return reason; // where it keeps none, the file is replaced without them
    const struct stat &old = target.old;
    const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    const bool groupKept = ownerKept || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & (0777 | S_ISVTX);
    if (ownerKept)
        mode |= old.st_mode & S_ISUID;
    if (groupKept)
        mode |= old.st_mode & S_ISGID;
    if (::fchmod(fd, mode) != 0 && !meansNoModes(errno))
        return errno;

    const ssize_t size = readOldAccessList(target, nullptr, 0);
    if (size < 0) {
        if (errno != ENODATA && !hasNoAccessLists(errno))
            return errno;
        // none: neither has the new file one, as the folder's default gives it
        if (::fremovexattr(fd, AccessList) != 0 && errno != ENODATA && !hasNoAccessLists(errno))
            return errno;
        return 0;
    }
    QByteArray list(size, '\0');
    const ssize_t got = readOldAccessList(target, list.data(), list.size());
    if (got < 0 || ::fsetxattr(fd, AccessList, list.constData(), static_cast<size_t>(got), 0) != 0)
        return errno;
    return 0;
}

}
