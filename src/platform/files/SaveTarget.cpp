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
        struct stat info = {};
        bool exists = true;
        if (::fstatat(walk.folder(), part.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno != ENOENT || !last)
                return failWith(error, errno);
            exists = false; // a new file: the end of the name, or of a chain of links
            info = {};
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
        target.folder = walk.release();
        return true;
    }
    return failWith(error, EISDIR);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

QByteArray procPath(int fd) { return "/proc/self/fd/" + QByteArray::number(fd); }

int openToRead(int folder) { return ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); }

}
