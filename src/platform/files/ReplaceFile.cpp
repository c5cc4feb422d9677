#include "platform/files/ReplaceFile.h"

#include "platform/files/CopyFileRights.h"
#include "platform/files/HiddenSaveFiles.h"
#include "platform/files/PutInPlace.h"
#include "platform/files/SaveTarget.h"
#include "platform/files/SaveTexts.h"
#include "platform/files/SaveTurn.h"

#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace platform; // the pieces of a save, in the layer's own namespace

// Times a file may take the name while the new one is made before the save
// gives up.
constexpr int MostStarts = 5;

enum class Outcome { Failed, Written, NameTaken, Superseded };

struct Attempt
{
    Outcome outcome = Outcome::Failed;
    int reason = 0;
    QString text; // where it says more than the system's reason
};

Attempt failed(int reason, const QString &text = QString())
{
    return { Outcome::Failed, reason, text };
}

Attempt done(Outcome outcome) { return { outcome, 0, QString() }; }

// Against the old file as it is held: a file that took the name after the
// old one went cannot have been given its inode number.
bool isOldFile(const SaveTarget &target)
{
    struct stat now = {}, held = {};
    return ::fstatat(target.folder, target.name.constData(), &now, AT_SYMLINK_NOFOLLOW) == 0
        && ::fstat(target.oldFile, &held) == 0 && sameFile(now, held);
}

// A file of the folder that has no name yet; -1 and errno where none can be
// made. An old file's content is not readable through it by anyone else
// before it has the old file's permissions.
int createUnnamed(const SaveTarget &target)
{
    int fd;
    do
        fd = ::openat(
            target.folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, target.hasOld ? 0600 : 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// Runs `take` with fresh hidden names until one is no other file's: the
// system's error number of the last try, 0 where it took one, EEXIST where
// every name tried was taken.
int underHiddenName(const std::function<int(const QByteArray &)> &take)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        const int reason = take(hiddenSaveName());
        if (reason != EEXIST)
            return reason;
    }
    return EEXIST;
}

// Where the file system has no unnamed files: a short hidden name beside the
// target that no other file has; O_EXCL makes sure.
int createNamed(const SaveTarget &target, QByteArray *created)
{
    int fd = -1;
    const int reason = underHiddenName([&](const QByteArray &name) {
        fd = ::openat(target.folder, name.constData(),
            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, target.hasOld ? 0600 : 0666);
        *created = name;
        return fd < 0 ? errno : 0;
    });
    errno = reason;
    return fd;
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

// The unnamed file under `name` in the folder; EEXIST where a file has it.
int linkIn(int fd, int folder, const QByteArray &name)
{
    if (::linkat(AT_FDCWD, procPath(fd).constData(), folder, name.constData(), AT_SYMLINK_FOLLOW)
        == 0)
        return 0;
    if (errno != ENOENT)
        return errno;
    // without /proc: by the descriptor itself, which the system allows root
    if (::linkat(fd, "", folder, name.constData(), AT_EMPTY_PATH) == 0)
        return 0;
    return errno;
}

// The hidden name over the old file's, once it is sure that the old file is
// still the one taken over, and in a step that checks so again where the file
// system offers one (PutInPlace.h).
Attempt renameOver(int fd, const SaveTarget &target, const QByteArray &hidden)
{
    if (!isOldFile(target)) {
        ::unlinkat(target.folder, hidden.constData(), 0);
        return done(Outcome::NameTaken);
    }
    int reason = replaceStepFault(ReplaceStep::Rename);
    const Moved moved = reason ? Moved::Failed : exchangeWithOld(fd, target, hidden, &reason);
    if (moved == Moved::Done)
        return done(Outcome::Written);
    if (moved == Moved::NameTaken)
        return done(Outcome::NameTaken);
    // Where the file system cannot exchange two names (FAT, some FUSE file
    // systems, NFS), the rename follows the look above in a second step: a
    // file that takes the name between the two is replaced.
    if (moved == Moved::NotOffered) {
        if (::renameat(target.folder, hidden.constData(), target.folder, target.name.constData())
            == 0)
            return done(Outcome::Written);
        reason = errno;
    }
    ::unlinkat(target.folder, hidden.constData(), 0);
    struct stat folder = {};
    // in a folder with the sticky bit, only a file's owner may replace it
    if (reason == EPERM && ::fstat(target.folder, &folder) == 0 && (folder.st_mode & S_ISVTX))
        return failed(reason, onlyTheOwnerMayReplaceText(target.folderPath));
    return failed(reason);
}

// A new name takes the unnamed file directly, where no file has come meanwhile.
Attempt putInUnnamed(int fd, const SaveTarget &target)
{
    if (!target.hasOld) {
        const int reason = linkIn(fd, target.folder, target.name);
        if (reason == EEXIST)
            return done(Outcome::NameTaken);
        return reason ? failed(reason) : done(Outcome::Written);
    }
    QByteArray hidden;
    const int reason = underHiddenName([&](const QByteArray &name) {
        hidden = name;
        return linkIn(fd, target.folder, name);
    });
    return reason ? failed(reason) : renameOver(fd, target, hidden);
}

Attempt putInNamed(int fd, const QByteArray &named, const SaveTarget &target)
{
    if (target.hasOld)
        return renameOver(fd, target, named);
    int reason = 0;
    const Moved moved = moveToNewName(fd, target, named, &reason);
    if (moved == Moved::Failed)
        ::unlinkat(target.folder, named.constData(), 0);
    return moved == Moved::Done     ? done(Outcome::Written)
        : moved == Moved::NameTaken ? done(Outcome::NameTaken)
                                    : failed(reason);
}

// The folder's entry for the file, on the disk: a folder that cannot be read
// (only written and entered) is synced with its whole file system.
int syncFolder(const SaveTarget &target, int fileFd)
{
    if (const int injected = replaceStepFault(ReplaceStep::FolderSync))
        return injected;
    const int folderFd = openToRead(target.folder);
    if (folderFd < 0)
        return ::syncfs(fileFd) == 0 ? 0 : errno;
    const int reason = ::fsync(folderFd) == 0 || errno == EINVAL ? 0 : errno;
    ::close(folderFd);
    return reason;
}

int closeFile(int fd)
{
    const int injected = replaceStepFault(ReplaceStep::Close);
    if (::close(fd) != 0 && !injected)
        return errno;
    return injected;
}

Attempt writeAndPutIn(int fd, const QByteArray &named, const SaveTarget &target,
    const QByteArray &bytes, const SaveTurn &turn)
{
    int reason = target.hasOld ? replaceStepFault(ReplaceStep::Rights) : 0;
    if (!reason && target.hasOld)
        reason = copyOldFileRights(fd, target);
    if (!reason)
        reason = writeAll(fd, bytes);
    if (!reason)
        reason = replaceStepFault(ReplaceStep::FileSync);
    if (!reason && ::fsync(fd) != 0)
        reason = errno;
    if (!reason)
        reason = replaceStepFault(ReplaceStep::PutIn);
    if (reason) {
        if (!named.isEmpty())
            ::unlinkat(target.folder, named.constData(), 0);
        return failed(reason);
    }
    // where a later save to the file has begun, the name is that one's to fill
    Attempt putIn = done(Outcome::Superseded);
    const bool latest = turn.putInIfLatest([&] {
        putIn = named.isEmpty() ? putInUnnamed(fd, target) : putInNamed(fd, named, target);
    });
    if (!latest && !named.isEmpty())
        ::unlinkat(target.folder, named.constData(), 0);
    return putIn;
}

ReplaceResult fail(QString *error, const Attempt &attempt)
{
    if (error)
        *error = attempt.text.isEmpty() ? systemReasonText(attempt.reason) : attempt.text;
    return ReplaceResult::NotWritten;
}

// One try at the name as it stands; NameTaken where another file came there.
std::optional<ReplaceResult> replaceOnce(
    const SaveTarget &target, const QByteArray &bytes, const SaveTurn &turn, QString *error)
{
    // a file that its owner keeps from being written is not replaced either
    if (target.hasOld && ::faccessat(target.folder, target.name.constData(), W_OK, 0) != 0)
        return fail(error, failed(errno));

    QByteArray named; // empty: the file has no name until it is whole
    int fd = createUnnamed(target);
    if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR))
        fd = createNamed(target, &named);
    if (fd < 0) {
        const int reason = errno;
        if (reason == EACCES || reason == EPERM || reason == EROFS)
            return fail(error, failed(reason, folderTakesNoNewFileText(target.folderPath)));
        return fail(error, failed(reason));
    }
    // held until the end: a later save does not take the file for a stopped one's
    ::flock(fd, LOCK_EX | LOCK_NB);

    const Attempt attempt = writeAndPutIn(fd, named, target, bytes, turn);
    if (attempt.outcome != Outcome::Written) {
        ::close(fd);
        if (attempt.outcome == Outcome::NameTaken)
            return std::nullopt;
        if (attempt.outcome == Outcome::Superseded) {
            if (error)
                *error = laterSaveReplacedText();
            return ReplaceResult::Superseded;
        }
        return fail(error, attempt);
    }
    int reason = syncFolder(target, fd);
    const int closed = closeFile(fd);
    if (!reason)
        reason = closed;
    if (!reason)
        return ReplaceResult::Written;
    if (error)
        *error = notOnTheDiskText(reason);
    return ReplaceResult::WrittenUnsynced;
}

}

namespace platform {

ReplaceResult replaceFile(const QString &path, const QByteArray &bytes, QString *error)
{
    SaveTurn turn;
    for (int start = 0; start < MostStarts; ++start) {
        SaveTarget target;
        // asked again at the write: the name may have changed since it was chosen
        if (!findSaveTarget(path, target, error) || !mayReplaceOld(target, error))
            return ReplaceResult::NotWritten;
        if (start == 0)
            removeStoppedSaves(target.folder);
        turn.begin(target);
        if (const std::optional<ReplaceResult> result = replaceOnce(target, bytes, turn, error))
            return *result;
    }
    if (error)
        *error = nameKeptChangingText(path);
    return ReplaceResult::NotWritten;
}

}
