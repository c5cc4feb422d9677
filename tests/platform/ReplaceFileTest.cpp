#include "platform/ReplaceFile.h"

#include "common/ChildProcess.h"
#include "common/RunFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace {

const QByteArray OldContent = "the previous export\r\n";
constexpr platform::ReplaceResult Written = platform::ReplaceResult::Written;
constexpr uid_t Nobody = 65534; // the user the child process becomes
constexpr gid_t NobodysGroup = 65534;

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

void writeBytes(const QString &path, const QByteArray &bytes, mode_t mode = 0644)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

struct stat statOf(const QString &path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info;
}

mode_t modeOf(const QString &path) { return statOf(path).st_mode & 07777; }

void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

void setOwner(const QString &path, uid_t owner, gid_t group)
{
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), owner, group), 0) << path.toStdString();
}

void expectOwnedAs(const QString &path, uid_t owner, gid_t group, mode_t mode)
{
    SCOPED_TRACE(path.toStdString());
    const struct stat info = statOf(path);
    EXPECT_EQ(info.st_uid, owner);
    EXPECT_EQ(info.st_gid, group);
    EXPECT_EQ(info.st_mode & 07777, mode);
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System);
}

// A new export of several lines, longer than any old file here.
QByteArray newContent()
{
    QByteArray bytes;
    for (int i = 1; i <= 500; ++i)
        bytes += "line " + QByteArray::number(i) + ",of the new export\r\n";
    return bytes;
}

// replaceFile's answer as a child gives it back: empty when it replaced.
std::string replaceAnswer(const QString &path)
{
    QString error;
    return platform::replaceFile(path, newContent(), &error) == Written ? std::string()
                                                                        : error.toStdString();
}

// An access list in the kernel's form (posix_acl_xattr.h): version 2, then
// the entries in the order of their tags: the owner, named users, the owning
// group, the mask and the others.
QByteArray accessList(std::initializer_list<std::array<uint32_t, 3>> entries)
{
    QByteArray list;
    auto add = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list += char((value >> (8 * i)) & 0xff);
    };
    add(2, 4);
    for (const auto &[tag, permissions, id] : entries) {
        add(tag, 2);
        add(permissions, 2);
        add(id, 4);
    }
    return list;
}
enum AclTag : uint32_t {
    Owner = 0x01,
    User = 0x02,
    OwningGroup = 0x04,
    Mask = 0x10,
    Others = 0x20
};
constexpr uint32_t NoId = 0xffffffff;

// What the system keeps under `name` of the file; an empty text for none.
QByteArray attribute(const QString &path, const char *name)
{
    QByteArray value(4096, '\0');
    const ssize_t size
        = ::getxattr(QFile::encodeName(path).constData(), name, value.data(), value.size());
    return size < 0 ? QByteArray() : value.left(size);
}

// A folder of the test, removed with all in it when the test ends, also when
// an assertion has ended it early.
class TestFolder
{
public:
    TestFolder()
    {
        QByteArray name = QFile::encodeName(runFolderTemplate(QStringLiteral("replacefile-test")));
        if (::mkdtemp(name.data()))
            folder = QFile::decodeName(name);
    }
    ~TestFolder()
    {
        if (!folder.isEmpty())
            removeFolder(folder);
    }
    TestFolder(const TestFolder &) = delete;
    TestFolder &operator=(const TestFolder &) = delete;

    bool isValid() const { return !folder.isEmpty(); }
    QString path() const { return folder; }
    QString filePath(const QString &name) const { return folder + '/' + name; }

private:
    QString folder;
};

class ReplaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // A file replaced by "nobody": the refusal's text, empty where it was
    // replaced, and what the file holds after.
    struct NobodysCase
    {
        const char *name;
        QString error;
        std::string contentAfter;
    };
    void expectNobodysAnswers(std::initializer_list<NobodysCase> cases) const
    {
        for (const NobodysCase &c : cases) {
            SCOPED_TRACE(c.name);
            const ChildOutcome child
                = runInChild([&] { return replaceAnswer(path(c.name)); }, true);
            ASSERT_TRUE(child.finished);
            EXPECT_EQ(child.output, c.error.toStdString());
            EXPECT_EQ(readBytes(path(c.name)), c.contentAfter);
        }
    }

    TestFolder dir;
};

bool isRoot() { return ::geteuid() == 0; }

}

// A new name gets the permissions any new file of the user gets; an old file
// is replaced entirely and keeps its own, even when it had none for writing.
TEST_F(ReplaceFileTest, WritesANewFileOrReplacesAnOldOneWhole)
{
    writeBytes(path("made by hand.csv"), "x");
    const mode_t newFileMode = modeOf(path("made by hand.csv"));
    ASSERT_TRUE(QFile::remove(path("made by hand.csv")));
    writeBytes(path("Old.csv"), OldContent + QByteArray(40000, 'x'), 0640);
    // root may write a file that has no write permission; it stays read-only
    writeBytes(path("ReadOnly.csv"), OldContent, 0444);

    const struct
    {
        const char *name;
        mode_t mode;
    } cases[] = { { "New.csv", newFileMode }, { "Old.csv", 0640 }, { "ReadOnly.csv", 0444 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.mode == 0444 && ::access(QFile::encodeName(path(c.name)).constData(), W_OK) != 0)
            continue; // not root: refused, as the unprivileged test shows
        QString error;
        ASSERT_EQ(platform::replaceFile(path(c.name), newContent(), &error), Written)
            << error.toStdString();
        EXPECT_EQ(readBytes(path(c.name)), newContent().toStdString());
        EXPECT_EQ(modeOf(path(c.name)), c.mode);
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList { "New.csv", "Old.csv", "ReadOnly.csv" }));
}

TEST_F(ReplaceFileTest, FollowsASymbolicLinkWhichStaysALink)
{
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    writeBytes(path("real/Sim1.csv"), OldContent);
    ASSERT_TRUE(QFile::link(path("real/Sim1.csv"), path("Sim1.csv")));

    QString error;
    ASSERT_EQ(platform::replaceFile(path("Sim1.csv"), newContent(), &error), Written)
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(path("Sim1.csv")).isSymLink());
    EXPECT_EQ(readBytes(path("real/Sim1.csv")), newContent().toStdString());
    EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
    EXPECT_EQ(filesIn(path("real")), QStringList { "Sim1.csv" });
}

// Names up to the longest the file system takes: the new file never has a
// longer name beside the chosen one, which would be refused as too long.
TEST_F(ReplaceFileTest, ANameOfTheLongestLengthIsWrittenAndReplaced)
{
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    ASSERT_GE(longest, 14);
    for (const long length : { longest - 8, longest - 1, longest }) {
        const QString name = QString(length - 4, 'S') + ".csv";
        SCOPED_TRACE(length);
        for (const bool hasOld : { false, true }) {
            SCOPED_TRACE(hasOld ? "replaced" : "new");
            if (hasOld)
                writeBytes(path(name), OldContent, 0640);
            QString error;
            ASSERT_EQ(platform::replaceFile(path(name), newContent(), &error), Written)
                << error.toStdString();
            EXPECT_EQ(readBytes(path(name)), newContent().toStdString());
            EXPECT_EQ(filesIn(dir.path()), QStringList { name });
            ASSERT_TRUE(QFile::remove(path(name)));
        }
    }
}

// Run as a user without root rights, whom permissions bind: a folder that
// takes no new file is refused by name even where its file could be written
// in place, and a folder that does take new files is not refused.
TEST_F(ReplaceFileTest, AFolderThatTakesNoNewFileIsRefusedByNameAndNothingIsWritten)
{
    setMode(dir.path(), 0755);
    ASSERT_TRUE(QDir(dir.path()).mkdir("locked"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("open"));
    writeBytes(path("locked/Sim1.csv"), OldContent, 0666);
    writeBytes(path("open/Sim1.csv"), OldContent, 0666);
    writeBytes(path("open/ReadOnly.csv"), OldContent, 0444);
    setMode(path("locked"), 0555); // the folder's guard opens it again
    setMode(path("open"), 0777);

    const QString lockedText = path("locked")
        + "\r\nNew files cannot be created in this folder, and a file there is replaced only "
          "by a complete new one, so nothing was written.\r\n"
          "Choose another folder and try again.";
    ASSERT_NO_FATAL_FAILURE(expectNobodysAnswers({
        { "locked/Sim1.csv", lockedText, OldContent.toStdString() },
        { "locked/Sim2.csv", lockedText, "(unreadable)" },
        { "open/Sim1.csv", QString(), newContent().toStdString() },
        { "open/ReadOnly.csv", "Permission denied", OldContent.toStdString() },
    }));
    EXPECT_EQ(filesIn(path("locked")), QStringList { "Sim1.csv" });
    EXPECT_EQ(filesIn(path("open")), (QStringList { "ReadOnly.csv", "Sim1.csv" }));
}

// A full disk, as the file size limit makes one for root too: the write fails
// part-way and the old file stays; and a program killed there, at the write,
// leaves it too, with nothing beside it; a new name is not made at all.
TEST_F(ReplaceFileTest, AWriteThatStopsPartWayLeavesTheOldFileWholeAndNothingBeside)
{
    writeBytes(path("Sim1.csv"), OldContent);
    for (const bool stopped : { false, true }) {
        for (const char *name : { "Sim1.csv", "Sim2.csv" }) {
            SCOPED_TRACE(stopped ? "program stopped" : "write failed");
            SCOPED_TRACE(name);
            const ChildOutcome child = runInChild([&] {
                const rlimit noCore {}, small { 1024, 1024 };
                setrlimit(RLIMIT_CORE, &noCore);
                std::signal(SIGXFSZ, stopped ? SIG_DFL : SIG_IGN);
                setrlimit(RLIMIT_FSIZE, &small);
                const std::string answer = replaceAnswer(path(name));
                return answer.empty() ? std::string("replaced") : answer;
            });
            EXPECT_EQ(child.finished, !stopped);
            EXPECT_EQ(child.signal, stopped ? SIGXFSZ : 0);
            EXPECT_EQ(child.output, stopped ? "" : "File too large");
            EXPECT_EQ(readBytes(path("Sim1.csv")), OldContent.toStdString());
            EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
        }
    }
}

// Root saving over another user's file gives it back to its owner and group
// with its mode: the owner can still read it.
TEST_F(ReplaceFileTest, RootKeepsTheOwnerGroupAndModeOfAnotherUsersFile)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's file";
    writeBytes(path("Sim1.csv"), OldContent, 0600);
    setOwner(path("Sim1.csv"), Nobody, NobodysGroup);
    setMode(dir.path(), 0755);

    QString error;
    ASSERT_EQ(platform::replaceFile(path("Sim1.csv"), newContent(), &error), Written)
        << error.toStdString();
    expectOwnedAs(path("Sim1.csv"), Nobody, NobodysGroup, 0600u);
    const ChildOutcome owner = runInChild([&] { return readBytes(path("Sim1.csv")); }, true);
    EXPECT_EQ(owner.output, newContent().toStdString());
    EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
}

// A user saving over their own file whose group is another of their groups:
// the group stays. Run as "nobody" with a second group of a number no group
// has, or as a user of two groups.
TEST_F(ReplaceFileTest, AUserKeepsTheGroupOfTheirOwnFile)
{
    gid_t second = 0;
    if (isRoot()) {
        for (second = 60000; second < 65000 && ::getgrgid(second); ++second) { }
    } else {
        gid_t groups[256];
        const int count = ::getgroups(256, groups);
        for (int i = 0; i < count && !second; ++i)
            second = groups[i] != ::getegid() ? groups[i] : 0;
        if (!second)
            GTEST_SKIP() << "the user running the test has no second group";
    }
    const uid_t user = isRoot() ? Nobody : ::geteuid();
    const gid_t usersGroup = isRoot() ? NobodysGroup : ::getegid();
    writeBytes(path("Sim1.csv"), OldContent, 0640);
    if (isRoot())
        setOwner(path("Sim1.csv"), user, second);
    else
        ASSERT_EQ(::chown(QFile::encodeName(path("Sim1.csv")).constData(), -1, second), 0);
    setMode(dir.path(), 0777);

    const ChildOutcome child = runInChild([&] {
        if (isRoot()
            && (::setgroups(1, &second) != 0 || ::setgid(usersGroup) != 0 || ::setuid(user) != 0))
            return std::string("cannot become the user");
        return replaceAnswer(path("Sim1.csv"));
    });
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "");
    expectOwnedAs(path("Sim1.csv"), user, second, 0640u);
    EXPECT_EQ(readBytes(path("Sim1.csv")), newContent().toStdString());
}

// A user replacing another user's writable file cannot give it back to that
// user: it becomes the saver's, with its mode. Its other names (a hard link)
// keep the old file, as after any replacement by a new file.
TEST_F(ReplaceFileTest, WhereTheOwnerCannotBeKeptTheFileBecomesTheSaversWithItsMode)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's file";
    writeBytes(path("Sim1.csv"), OldContent, 0666);
    ASSERT_EQ(::link(QFile::encodeName(path("Sim1.csv")).constData(),
                  QFile::encodeName(path("Other name.csv")).constData()),
        0);
    setMode(dir.path(), 0777);

    const ChildOutcome child = runInChild([&] { return replaceAnswer(path("Sim1.csv")); }, true);
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "");
    expectOwnedAs(path("Sim1.csv"), Nobody, NobodysGroup, 0666u);
    EXPECT_EQ(readBytes(path("Sim1.csv")), newContent().toStdString());
    EXPECT_EQ(readBytes(path("Other name.csv")), OldContent.toStdString());
    EXPECT_EQ(statOf(path("Other name.csv")).st_uid, 0u);
}

// A file that another user may read by its access list keeps the list, and
// the mode whose group bits are its mask; a file without one gets none, also
// in a folder whose default list every new file there gets.
TEST_F(ReplaceFileTest, TheAccessListIsKeptAndNoneIsAdded)
{
    const QByteArray readByNobody = accessList({ { Owner, 6, NoId }, { User, 4, Nobody },
        { OwningGroup, 4, NoId }, { Mask, 4, NoId }, { Others, 0, NoId } });
    writeBytes(path("Listed.csv"), OldContent, 0640);
    writeBytes(path("Unlisted.csv"), OldContent, 0644);
    if (::setxattr(QFile::encodeName(path("Listed.csv")).constData(), "system.posix_acl_access",
            readByNobody.constData(), readByNobody.size(), 0)
        != 0) {
        if (errno == ENOTSUP)
            GTEST_SKIP() << "the test folder's file system has no access lists";
        FAIL() << "the access list was refused: " << std::strerror(errno);
    }
    ASSERT_EQ(attribute(path("Listed.csv"), "system.posix_acl_access"), readByNobody);
    ASSERT_EQ(modeOf(path("Listed.csv")), 0640u);
    const QByteArray folderDefault = accessList({ { Owner, 7, NoId }, { User, 7, Nobody },
        { OwningGroup, 5, NoId }, { Mask, 7, NoId }, { Others, 5, NoId } });
    ASSERT_EQ(::setxattr(QFile::encodeName(dir.path()).constData(), "system.posix_acl_default",
                  folderDefault.constData(), folderDefault.size(), 0),
        0)
        << std::strerror(errno);

    const struct
    {
        const char *name;
        QByteArray list;
        mode_t mode;
    } cases[] = { { "Listed.csv", readByNobody, 0640 }, { "Unlisted.csv", QByteArray(), 0644 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        ASSERT_EQ(platform::replaceFile(path(c.name), newContent(), &error), Written)
            << error.toStdString();
        EXPECT_EQ(readBytes(path(c.name)), newContent().toStdString());
        EXPECT_EQ(attribute(path(c.name), "system.posix_acl_access"), c.list);
        EXPECT_EQ(modeOf(path(c.name)), c.mode);
    }
    if (isRoot()) { // the user of the list reads the new content
        setMode(dir.path(), 0755);
        const ChildOutcome child = runInChild([&] { return readBytes(path("Listed.csv")); }, true);
        EXPECT_EQ(child.output, newContent().toStdString());
    }
}

// In a folder with the sticky bit, as the system's temporary folder has, only
// a file's owner may replace it: another user's writable file is refused in
// words, and stays; the user's own file there is replaced.
TEST_F(ReplaceFileTest, InAStickyFolderAnotherUsersFileIsRefusedInWords)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's file";
    setMode(dir.path(), 01777);
    writeBytes(path("Theirs.csv"), OldContent, 0666);
    writeBytes(path("Mine.csv"), OldContent, 0644);
    setOwner(path("Mine.csv"), Nobody, NobodysGroup);

    const QString stickyText = dir.path()
        + "\r\nIn this folder a file may be replaced only by its owner, and this file is another "
          "user's, so nothing was written.\r\n"
          "Choose another folder or file name and try again.";
    ASSERT_NO_FATAL_FAILURE(expectNobodysAnswers({
        { "Theirs.csv", stickyText, OldContent.toStdString() },
        { "Mine.csv", QString(), newContent().toStdString() },
    }));
    EXPECT_EQ(filesIn(dir.path()), (QStringList { "Mine.csv", "Theirs.csv" }));
}
