#include "platform/files/CopyFileRights.h"

#include "platform/files/SaveTarget.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

using platform::procPath;
using platform::SaveTarget;

// The access list beyond the mode (POSIX ACL), as the kernel keeps it.
constexpr char AccessList[] = "system.posix_acl_access";

// What the file system says where it keeps no mode (FAT through FUSE).
bool keepsNoMode(int reason) { return reason == ENOSYS || reason == ENOTSUP || reason == EPERM; }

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

// The old file's owner and group, its mode, and then its access list, last
// since setting the mode rewrites the list's mask. Who owns the file is kept
// where the system allows (root; a user's own file whose group is another of
// theirs), else its group where that is one of the saver's; where neither is,
// the file is the saver's, as any new file of theirs, and has no set-user or
// set-group bit of the old owner's.
int copyOldFileRights(int fd, const SaveTarget &target)
{
    const struct stat &old = target.old;
    const bool ownerKept = ::fchown(fd, old.st_uid, old.st_gid) == 0;
    const bool groupKept = ownerKept || ::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0;
    mode_t mode = old.st_mode & (0777 | S_ISVTX);
    if (ownerKept)
        mode |= old.st_mode & S_ISUID;
    if (groupKept)
        mode |= old.st_mode & S_ISGID;
    if (::fchmod(fd, mode) != 0 && !keepsNoMode(errno))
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
