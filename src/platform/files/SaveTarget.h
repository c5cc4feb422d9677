#pragma once

#include <QByteArray>
#include <QString>

#include <sys/stat.h>

namespace platform {

// Where a save under a name writes: the folder, held open so that every step
// after is taken in the folder that was checked, and the file's name there,
// once every symbolic link on the way has been followed as the kernel follows
// it where fs.protected_symlinks is on.
struct SaveTarget
{
    SaveTarget() = default;
    ~SaveTarget();
    SaveTarget(const SaveTarget &) = delete;
    SaveTarget &operator=(const SaveTarget &) = delete;

    int folder = -1; // opened with O_PATH
    QString folderPath; // for the messages
    QByteArray name;
    bool hasOld = false;
    // The old file, held with O_PATH from the moment it is found: while it is
    // held, no file that takes the name meanwhile can have its inode number.
    int oldFile = -1;
    struct stat old = {};
};

// Follows `path` to the file it names. In a folder with the sticky bit that
// everyone may write to, a link is followed only where the saver or the
// folder's owner owns it; each link of a chain is checked in its own folder.
// A link that is refused, a loop of links, a folder on the way that is not
// there: false, and `error` says why.
bool findSaveTarget(const QString &path, SaveTarget &target, QString *error);

// Whether a save may put a new file in place of the old one that `target`
// found: only a regular file is replaced, never a device, a named pipe or a
// socket, which other programs read or write through their name. False, and
// `error` says what the name is, where it is none; another user's such name
// in a folder with the sticky bit is told as that folder's rule.
bool mayReplaceOld(const SaveTarget &target, QString *error);

// Whether `path`, followed as a save follows it, leads to something there
// that is not a file (mayReplaceOld); `error` then says what. For the save
// dialog, before it asks whether a file is to be replaced; what
// findSaveTarget refuses is told by the save itself.
bool leadsToNoFile(const QString &path, QString *error);

// Whether the two are the same file (not merely alike).
bool sameFile(const struct stat &a, const struct stat &b);

// The name under /proc of the open file or folder `fd`: it reaches the same
// one without a walk through links again.
QByteArray procPath(int fd);

// The folder `folder` (held with O_PATH) opened again to be listed or synced;
// -1 and errno where it cannot be read.
int openToRead(int folder);

}
