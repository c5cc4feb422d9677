#include "platform/files/SaveTarget.h"
#include "platform/files/SaveTexts.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <unistd.h>
#include <utility>

namespace {

using platform::linkLoopText;
using platform::linkOfAnotherUserText;
using platform::notAFileText;
using platform::onlyTheOwnerMayReplaceText;

constexpr int MostLinks = 40; // as many as the kernel follows in one name

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

bool failWith(QString *error, int errorNumber)
{
    return fail(error, platform::systemReasonText(errorNumber));
}

// The kernel's rule for a link in a shared folder with the sticky bit: only
// the follower's own links and those of the folder's owner are followed, so
// that no user can plant a link there for another to write through.
bool mayFollow(int folder, const struct stat &link)
{
    struct stat shared = {};
    if (::fstat(folder, &shared) != 0)
        return false;
    if (!(shared.st_mode & S_ISVTX) || !(shared.st_mode & S_IWOTH))
        return true;
    return link.st_uid == ::geteuid() || link.st_uid == shared.st_uid;
}

void pushFront(std::deque<QByteArray> &parts, const QByteArray &path)
{
    const QList<QByteArray> pieces = path.split('/');
    for (auto piece = pieces.rbegin(); piece != pieces.rend(); ++piece) {
        if (!piece->isEmpty() && *piece != ".")
            parts.push_front(*piece);
    }
}

QByteArray readLink(int folder, const QByteArray &name)
{
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlinkat(folder, name.constData(), target.data(), target.size());
    return size < 0 ? QByteArray() : target.left(size);
}

int openFolder(int from, const char *name)
{
    return ::openat(from, name, O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

// An entry of a folder, held with O_PATH as it is, a link not followed: it
// opens no device and no named pipe, which a look must never do.
class Entry
{
public:
    Entry(int folder, const QByteArray &name)
        : m_fd(::openat(folder, name.constData(), O_PATH | O_NOFOLLOW | O_CLOEXEC))
    {
        if (m_fd >= 0 && ::fstat(m_fd, &m_info) != 0) {
            const int reason = errno;
            ::close(std::exchange(m_fd, -1));
            errno = reason;
        }
    }
    ~Entry()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    Entry(const Entry &) = delete;
    Entry &operator=(const Entry &) = delete;

    bool exists() const { return m_fd >= 0; }
    const struct stat &info() const { return m_info; }
    int release() { return std::exchange(m_fd, -1); }

private:
    int m_fd = -1;
    struct stat m_info = {};
};

// Whether the saver may remove or replace another's entry of a folder with
// the sticky bit: only the entry's owner, the folder's and root may.
bool mayReplaceInStickyFolder(int folder, const struct stat &entry)
{
    struct stat shared = {};
    if (::fstat(folder, &shared) != 0 || !(shared.st_mode & S_ISVTX))
        return true;
    const uid_t saver = ::geteuid();
    return saver == 0 || entry.st_uid == saver || shared.st_uid == saver;
}

// The folder the walk stands in, and its path as it has been walked.
class Walk
{
public:
    ~Walk()
    {
        if (m_folder >= 0)
            ::close(m_folder);
    }
    bool start(bool fromRoot)
    {
        if (m_folder >= 0)
            ::close(m_folder);
        m_shown.clear();
        if (!fromRoot)
            m_shown = QFile::encodeName(QDir::currentPath()).split('/');
        m_shown.removeAll(QByteArray());
        m_folder = ::open(fromRoot ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC);
        return m_folder >= 0;
    }
    bool enter(const QByteArray &name)
    {
        const int next = openFolder(m_folder, name.constData());
        if (next < 0)
            return false;
        ::close(m_folder);
        m_folder = next;
        if (name == "..") {
            if (!m_shown.isEmpty())
                m_shown.removeLast();
        } else {
            m_shown.append(name);
        }
        return true;
    }
    int folder() const { return m_folder; }
    int release() { return std::exchange(m_folder, -1); }
    QString path() const { return QFile::decodeName('/' + m_shown.join('/')); }
    QString pathOf(const QByteArray &name) const
    {
        return QFile::decodeName('/' + (m_shown + QList<QByteArray> { name }).join('/'));
    }

private:
    int m_folder = -1;
    QList<QByteArray> m_shown;
};

}

namespace platform {

SaveTarget::~SaveTarget()
{
    if (oldFile >= 0)
        ::close(oldFile);
    if (folder >= 0)
        ::close(folder);
}

bool findSaveTarget(const QString &path, SaveTarget &target, QString *error)
{
    const QByteArray name = QFile::encodeName(path);
    std::deque<QByteArray> parts;
    pushFront(parts, name);
    // a name that ends as a folder's does is no file's
    if (parts.empty() || name.endsWith('/') || parts.back() == "..")
        return failWith(error, name.isEmpty() ? ENOENT : EISDIR);
    Walk walk;
    if (!walk.start(name.startsWith('/')))
        return failWith(error, errno);
    int links = 0;
    while (!parts.empty()) {
        const QByteArray part = parts.front();
        parts.pop_front();
        const bool last = parts.empty();
        if (part == ".." && !last) {
            if (!walk.enter(part))
                return failWith(error, errno);
            continue;
        }
        Entry entry(walk.folder(), part);
        const struct stat &info = entry.info();
        const bool exists = entry.exists();
        if (!exists) {
            if (errno != ENOENT || !last)
                return failWith(error, errno);
            // a new file: the end of the name, or of a chain of links
        } else if (S_ISLNK(info.st_mode)) {
            if (!mayFollow(walk.folder(), info))
                return fail(error, linkOfAnotherUserText(walk.pathOf(part)));
            if (++links > MostLinks)
                return fail(error, linkLoopText(path));
            const QByteArray to = readLink(walk.folder(), part);
            if (to.isEmpty())
                return failWith(error, errno ? errno : ENOENT);
            if (to.startsWith('/') && !walk.start(true))
                return failWith(error, errno);
            pushFront(parts, to);
            if (parts.empty() || (last && (to.endsWith('/') || parts.back() == "..")))
                return failWith(error, EISDIR);
            continue;
        }
        if (!last) {
            if (!S_ISDIR(info.st_mode))
                return failWith(error, ENOTDIR);
            if (!walk.enter(part))
                return failWith(error, errno);
            continue;
        }
        if (exists && S_ISDIR(info.st_mode))
            return failWith(error, EISDIR);
        target.folderPath = walk.path();
        target.name = part;
        target.hasOld = exists;
        target.old = info;
        target.oldFile = entry.release();
        target.folder = walk.release();
        return true;
    }
    return failWith(error, EISDIR);
}

bool mayReplaceOld(const SaveTarget &target, QString *error)
{
    if (!target.hasOld || S_ISREG(target.old.st_mode))
        return true;
    if (!mayReplaceInStickyFolder(target.folder, target.old))
        return fail(error, onlyTheOwnerMayReplaceText(target.folderPath));
    const QString folder
        = target.folderPath.endsWith('/') ? target.folderPath : target.folderPath + '/';
    return fail(error, notAFileText(folder + QFile::decodeName(target.name), target.old.st_mode));
}

bool leadsToNoFile(const QString &path, QString *error)
{
    SaveTarget target;
    return findSaveTarget(path, target, nullptr) && !mayReplaceOld(target, error);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray procPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

int openToRead(int folder) { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}
