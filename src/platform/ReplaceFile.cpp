#include "platform/ReplaceFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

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

// A hidden name beside the target that no other file has; O_EXCL makes sure.
int createBeside(const QString &target, QString *created)
{
    const QFileInfo info(target);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name = info.absolutePath() + QStringLiteral("/.") + info.fileName()
            + QStringLiteral(".") + QString::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(
            QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            *created = name;
            return fd;
        }
    }
    return -1;
}

// Each step gives 0 or the system's error number.
int writeAll(int fd, const QByteArray &bytes)
{
    // a short write (a full disk) shows as an error on the next call
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + written, bytes.size() - written);
        if (step < 0 && errno == EINTR)
            continue;
        if (step < 0)
            return errno;
        written += step;
    }
    return 0;
}

// The new file's content and permissions, on the disk before the name moves
// to it; the file is closed in every case.
int fillAndClose(int fd, const QByteArray &bytes, const struct stat *old)
{
    int reason = old && ::fchmod(fd, old->st_mode & 0777) != 0 ? errno : 0;
    if (!reason)
        reason = writeAll(fd, bytes);
    if (!reason && ::fsync(fd) != 0)
        reason = errno;
    if (::close(fd) != 0 && !reason)
        reason = errno;
    return reason;
}

}

namespace platform {

bool replaceFile(const QString &path, const QByteArray &bytes, QString *error)
{
    const QString target = resolvedTarget(path);
    const QByteArray targetName = QFile::encodeName(target);
    struct stat old = {};
    const bool hasOld = ::stat(targetName.constData(), &old) == 0;
    // a file that its owner keeps from being written is not replaced either
    if (hasOld && ::access(targetName.constData(), W_OK) != 0)
        return fail(error, systemReason(errno));

    QString temporary;
    const int fd = createBeside(target, &temporary);
    if (fd < 0) {
        const int reason = errno;
        if (reason == EACCES || reason == EPERM || reason == EROFS)
            return fail(error, folderTakesNoNewFileText(QFileInfo(target).absolutePath()));
        return fail(error, systemReason(reason));
    }
    const QByteArray temporaryName = QFile::encodeName(temporary);
    int reason = fillAndClose(fd, bytes, hasOld ? &old : nullptr);
    if (!reason && ::rename(temporaryName.constData(), targetName.constData()) != 0)
        reason = errno;
    if (!reason)
        return true;
    ::unlink(temporaryName.constData());
    return fail(error, systemReason(reason));
}

}
