/*
 * runFolderTemplate first removes the folders of that kind left by processes that no longer run,
 * then gives a name with this process's id that ends in XXXXXX. removeFolder first opens each
 * folder to its owner, deepest last, then removes the tree.
 */
#include "common/RunFolder.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

void unlock(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    // lstat: a link to a folder is neither followed nor changed.
    if (::lstat(name.constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return;
    ::chmod(name.constData(), 0700);
    for (const QString &entry :
        QDir(path).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::NoSymLinks))
        unlock(path + '/' + entry);
}

}

QString runFolderTemplate(const QString &kind)
{
    const QString prefix = QStringLiteral("tarno-") + kind + QLatin1Char('-');
    QDir temp(QDir::tempPath());
    for (const QString &name :
        temp.entryList({ prefix + QLatin1Char('*') }, QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool isNumber = false;
        // "tarno-print-1234-ab12CD" gives "1234-ab12CD", and its first section, 1234.
        const qint64 pid
            = name.mid(prefix.size()).section(QLatin1Char('-'), 0, 0).toLongLong(&isNumber);
        // Signal 0 only asks whether the process exists: ESRCH removes the folder, while a live
        // process of another user's (EPERM) keeps it.
        if (isNumber && pid > 0 && pid != getpid() && kill(pid_t(pid), 0) != 0 && errno == ESRCH)
            removeFolder(temp.filePath(name));
    }
    return temp.filePath(prefix + QString::number(getpid()) + QStringLiteral("-XXXXXX"));
}

void removeFolder(const QString &path)
{
    unlock(path);
    QDir(path).removeRecursively();
}
