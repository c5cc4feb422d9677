#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

// The access list beyond the mode (POSIX ACL), as the kernel keeps it.
constexpr char AccessList[] = "system.posix_acl_access";

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

QString systemReason(int errorNumber) { return QString::fromLocal8Bit(std::strerror(errorNumber)); }

QString folderTakesNoNewFileText(const QString &folder)
{
    return QDir::toNativeSeparators(folder)
        + QStringLiteral("\r\nNew files cannot be created in this folder, and a file there is "
                         "replaced only by a complete new one, so nothing was written.\r\n"
                         "Choose another folder and try again.");
}

QString onlyTheOwnerMayReplaceText(const QString &folder)
{
    return QDir::toNativeSeparators(folder)
        + QStringLiteral("\r\nIn this folder a file may be replaced only by its owner, and "
                         "this file is another user's, so nothing was written.\r\n"
                         "Choose another folder or file name and try again.");
}

// The file that the name stands for: the end of a symbolic link, so that the
// link keeps pointing at the new content.
QString resolvedTarget(const QString &path)
{
    const QFileInfo info(path);
    if (!info.isSymLink())
        return info.absoluteFilePath();
    const QString end = info.canonicalFilePath();
    return end.isEmpty() ? info.symLinkTarget() : end;
}

QByteArray hiddenName(const QByteArray &folder)
{
    return folder + "/.tarno-save-"
        + QByteArray::number(QRandomGenerator::global()->generate(), 36);
}

// Each step below gives 0 or the system's error number.

// A file of the folder that has no name yet; -1 and errno where none can be
// made. An old file's content is not readable through it by anyone else
// before it has the old file's permissions.
int createUnnamed(const QByteArray &folder, bool hasOld)
{
    int fd;
    do
        fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, hasOld ? 0600 : 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Where the file system has no unnamed files: a short hidden name beside the
// target that no other file has; O_EXCL makes sure.
int createNamed(const QByteArray &folder, bool hasOld, QByteArray *created)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray name = hiddenName(folder);
        const int fd = ::open(
            name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, hasOld ? 0600 : 0666);
        if (fd >= 0 || errno != EEXIST) {
            *created = name;
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The old file's owner and group, its mode, and then its access list, last
// since setting the mode rewrites the list's mask. Who owns the file is kept
// where the system allows (root; a user's own file whose group is another of
// theirs); where it does not, the file is the saver's, as any new file of
// theirs.
int takeOver(int fd, const QByteArray &oldName, const struct stat &old)
{
    if (::fchown(fd, old.st_uid, old.st_gid) != 0)
        ::fchown(fd, static_cast<uid_t>(-1), old.st_gid);
    if (::fchmod(fd, old.st_mode & 0777) != 0)
        return errno;

    const ssize_t size = ::getxattr(oldName.constData(), AccessList, nullptr, 0);
    if (size < 0) {
        if (errno != ENODATA && errno != ENOTSUP)
            return errno;
        // none: neither has the new file one, as the folder's default gives it
        if (::fremovexattr(fd, AccessList) != 0 && errno != ENODATA && errno != ENOTSUP)
            return errno;
        return 0;
    }
    QByteArray list(size, '\0');
    const ssize_t got = ::getxattr(oldName.constData(), AccessList, list.data(), list.size());
    if (got < 0 || ::fsetxattr(fd, AccessList, list.constData(), static_cast<size_t>(got), 0) != 0)
        return errno;
    return 0;
}

int writeAll(int fd, const QByteArray &bytes)
{
    // a short write (a full disk) shows as an error on the next call
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return errno;
        if (step == 0)
            return EIO;
        written += step;
    }
    return 0;
}

// The unnamed file under `name`; EEXIST where a file has that name.
int linkIn(int fd, const QByteArray &name)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
    if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // without /proc: by the descriptor itself, which the system allows root
    if (::linkat(fd, "", AT_FDCWD, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
}

// The unnamed file under the target's name: directly where the name is free,
// else under a hidden name first, which is then renamed over the old file.
int linkOver(int fd, const QByteArray &target, const QByteArray &folder, bool nameIsFree)
{
    int reason = nameIsFree ? linkIn(fd, target) : EEXIST;
    if (reason != EEXIST)
        return reason;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QByteArray hidden = hiddenName(folder);
        reason = linkIn(fd, hidden);
        if (reason == EEXIST)
            continue;
        if (reason)
            return reason;
        if (::rename(hidden.constData(), target.constData()) == 0)
            return 0;
        reason = errno;
        ::unlink(hidden.constData());
        return reason;
    }
    return EEXIST;
}

// The folder's entry for the file, on the disk: a folder that cannot be read
// (only written and entered) is synced with its whole file system.
int syncFolder(const QByteArray &folder, int fileFd)
{
    const int folderFd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd < 0)
        return ::syncfs(fileFd) == 0 ? 0 : errno;
    int reason = ::fsync(folderFd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(folderFd);
    return reason;
}

bool isSticky(const QByteArray &folder)
{
    struct stat info = {};
    return ::stat(folder.constData(), &info) == 0 && (info.st_mode & S_ISVTX);
}

}

namespace platform {

bool replaceFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString target = resolvedTarget(path);
    const QString folder = QFileInfo(target).absolutePath();
    const QByteArray targetName = QFile::encodeName(target);
    const QByteArray folderName = QFile::encodeName(folder);
    struct stat old = {};
    const bool hasOld = ::stat(targetName.constData(), &old) == 0;
    // a file that its owner keeps from being written is not replaced either
    if (hasOld && ::access(targetName.constData(), W_OK) != 0)
        return fail(error, systemReason(errno));

    QByteArray named; // empty: the file has no name until it is whole
    int fd = createUnnamed(folderName, hasOld);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        fd = createNamed(folderName, hasOld, &named);
    if (fd < 0) {
        const int reason = errno;
        if (reason == EACCES || reason == EPERM || reason == EROFS)
            return fail(error, folderTakesNoNewFileText(folder));
        return fail(error, systemReason(reason));
    }

    int reason = hasOld ? takeOver(fd, targetName, old) : 0;
    if (!reason)
        reason = writeAll(fd, bytes);
    if (!reason && ::fsync(fd) != 0)
        reason = errno;
    bool renamed = false, ownerOnly = false;
    if (!reason) {
        if (named.isEmpty())
            reason = linkOver(fd, targetName, folderName, !hasOld);
        else if (::rename(named.constData(), targetName.constData()) != 0)
            reason = errno;
        renamed = !reason;
        // in a folder with the sticky bit, only a file's owner may replace it
        ownerOnly = reason == EPERM && isSticky(folderName);
    }
    if (renamed)
        reason = syncFolder(folderName, fd);
    if (::close(fd) != 0 && !reason)
        reason = errno;
    if (!reason)
        return true;
    if (!named.isEmpty() && !renamed)
        ::unlink(named.constData());
    if (ownerOnly)
        return fail(error, onlyTheOwnerMayReplaceText(folder));
    return fail(error, systemReason(reason));
}

}
