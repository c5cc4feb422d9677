#include "platform/files/ReplaceFile.h"

#include "common/FatThroughFuse.h"
#include "common/Probe.h"
#include "common/ReplaceSteps.h"
#include "common/TestFolder.h"
#include "common/TooLongNames.h"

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
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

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

// The new export saved under `path` by a process of its own, started afresh
// with the settings given (ReplaceFileProbe.cpp): its output is the refusal's
// text, empty where it replaced. `how` "replace-killed-at-rename" kills it
// just before the rename.
Probe::Outcome replaceInProbe(
    const QString &path, const ProbeSettings &settings, const char *how = "replace")
{
    return Probe(TARNO_REPLACE_PROBE).with(settings).withInput(newContent()).run({ how, path });
}

// The bytes of the file as a process of its own reads them, or "(unreadable)".
Probe::Outcome readInProbe(const QString &path, const ProbeSettings &settings)
{
    return Probe(TARNO_REPLACE_PROBE).with(settings).run({ "read", path });
}

// A process of root's becomes "nobody"; one of another user's keeps that
// user's rights, which bind already.
ProbeSettings asNobody(gid_t secondGroup = 0)
{
    ProbeSettings settings;
    settings.asNobody = true;
    settings.secondGroup = secondGroup;
    return settings;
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
            const Probe::Outcome child = replaceInProbe(path(c.name), asNobody());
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
// is replaced entirely and keeps its own, even when it had none for writing,
// its set-group bit among them.
TEST_F(ReplaceFileTest, WritesANewFileOrReplacesAnOldOneWhole)
{
    writeBytes(path("made by hand.csv"), "x");
    const mode_t newFileMode = modeOf(path("made by hand.csv"));
    ASSERT_TRUE(QFile::remove(path("made by hand.csv")));
    writeBytes(path("Old.csv"), OldContent + QByteArray(40000, 'x'), 0640);
    // root may write a file that has no write permission; it stays read-only
    writeBytes(path("ReadOnly.csv"), OldContent, 0444);
    // the set-group bit of a file of the saver's own group stays with the mode
    writeBytes(path("Setgid.csv"), OldContent, 02664);

    const struct
    {
        const char *name;
        mode_t mode;
    } cases[] = { { "New.csv", newFileMode }, { "Old.csv", 0640 }, { "ReadOnly.csv", 0444 },
        { "Setgid.csv", 02664 } };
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
    EXPECT_EQ(
        filesIn(dir.path()), (QStringList { "New.csv", "Old.csv", "ReadOnly.csv", "Setgid.csv" }));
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
            ProbeSettings small;
            small.fileSizeLimit = 1024;
            small.fileSizeSignalEnds = stopped;
            const Probe::Outcome child = replaceInProbe(path(name), small);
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
    const Probe::Outcome owner = readInProbe(path("Sim1.csv"), asNobody());
    EXPECT_EQ(owner.output, newContent().toStdString());
    EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
}

// A group number that no group of the system has, for a second group of
// "nobody"'s.
gid_t unusedGroup()
{
    gid_t group = 60000;
    while (group < 65000 && ::getgrgid(group))
        ++group;
    return group;
}

// A user saving over their own file whose group is another of their groups:
// the group stays. Run as "nobody" with a second group of a number no group
// has, or as a user of two groups.
TEST_F(ReplaceFileTest, AUserKeepsTheGroupOfTheirOwnFile)
{
    gid_t second = 0;
    if (isRoot()) {
        second = unusedGroup();
    } else {
        gid_t groups[256];
        const int count = ::getgroups(256, groups);
        for (int i = 0; i < count && !second; ++i)
            second = groups[i] != ::getegid() ? groups[i] : 0;
        if (!second)
            GTEST_SKIP() << "the user running the test has no second group";
    }
    const uid_t user = isRoot() ? Nobody : ::geteuid();
    writeBytes(path("Sim1.csv"), OldContent, 0640);
    if (isRoot())
        setOwner(path("Sim1.csv"), user, second);
    else
        ASSERT_EQ(::chown(QFile::encodeName(path("Sim1.csv")).constData(), -1, second), 0);
    setMode(dir.path(), 0777);

    const Probe::Outcome child
        = replaceInProbe(path("Sim1.csv"), isRoot() ? asNobody(second) : ProbeSettings {});
    ASSERT_TRUE(child.finished);
    EXPECT_EQ(child.output, "");
    expectOwnedAs(path("Sim1.csv"), user, second, 0640u);
    EXPECT_EQ(readBytes(path("Sim1.csv")), newContent().toStdString());
}

// A user replacing another user's writable file cannot give it back to that
// user: it becomes the saver's, with its mode, and keeps its group where that
// is one of the saver's, else has the saver's own. Its other names (a hard
// link) keep the old file, as after any replacement by a new file.
TEST_F(ReplaceFileTest, WhereTheOwnerCannotBeKeptTheFileBecomesTheSaversWithItsMode)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's file";
    constexpr uid_t Other = 60011;
    const gid_t second = unusedGroup();
    writeBytes(path("Sim1.csv"), OldContent, 0666);
    ASSERT_EQ(::link(QFile::encodeName(path("Sim1.csv")).constData(),
                  QFile::encodeName(path("Other name.csv")).constData()),
        0);
    writeBytes(path("Grouped.csv"), OldContent, 0666);
    setOwner(path("Grouped.csv"), Other, second);
    setMode(dir.path(), 0777);

    const struct
    {
        const char *name;
        gid_t group;
    } cases[] = { { "Sim1.csv", NobodysGroup }, { "Grouped.csv", second } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const Probe::Outcome child = replaceInProbe(path(c.name), asNobody(second));
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.output, "");
        expectOwnedAs(path(c.name), Nobody, c.group, 0666u);
        EXPECT_EQ(readBytes(path(c.name)), newContent().toStdString());
    }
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
        const Probe::Outcome child = readInProbe(path("Listed.csv"), asNobody());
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

namespace {

QString otherUsersLinkText(const QString &link)
{
    return link
        + "\r\nThis name is a symbolic link that belongs to another user, in a folder that "
          "everyone may write to, where the system follows only the saver's links and the "
          "folder owner's. It was not followed, so nothing was written.\r\n"
          "Choose another folder or file name and try again.";
}

void makeLink(const QString &to, const QString &link, uid_t owner = uid_t(-1))
{
    ASSERT_EQ(::symlink(QFile::encodeName(to).constData(), QFile::encodeName(link).constData()), 0)
        << link.toStdString();
    if (owner != uid_t(-1)) {
        ASSERT_EQ(::lchown(QFile::encodeName(link).constData(), owner, owner), 0);
    }
}

bool isLink(const QString &path) { return QFileInfo(path).isSymLink(); }

}

// The kernel's rule for links in a folder with the sticky bit that everyone
// may write to: only the saver's links and the folder owner's are followed,
// each link of a chain checked in its own folder; elsewhere every link is.
// A refused link, dangling or not, leaves everything as it was, and root is
// bound as any user.
TEST_F(ReplaceFileTest, InASharedStickyFolderOnlyTheSaversAndTheOwnersLinksAreFollowed)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's link";
    constexpr uid_t Other = 60011, FolderOwner = 60012;
    setMode(dir.path(), 0755);
    for (const char *folder : { "shared", "shared2", "owned", "open", "closed", "real" })
        ASSERT_TRUE(QDir(dir.path()).mkdir(folder));
    setMode(path("shared"), 01777);
    setMode(path("shared2"), 01777);
    setMode(path("owned"), 01777);
    setOwner(path("owned"), FolderOwner, FolderOwner);
    setMode(path("open"), 0777);
    setMode(path("closed"), 01775);
    setMode(path("real"), 0777);
    for (const char *file : { "Victim", "Mine", "Chain", "Owners", "Open", "Closed" })
        writeBytes(path(QString("real/%1.csv").arg(file)), OldContent, 0666);
    makeLink("../real/Victim.csv", path("shared/Theirs.csv"), Other);
    makeLink("../real/Made.csv", path("shared/Dangling.csv"), Other);
    makeLink("../real/Mine.csv", path("shared/Mine.csv"), Nobody);
    makeLink("../shared2/Next.csv", path("shared/Chain.csv"), Nobody);
    makeLink("../real/Chain.csv", path("shared2/Next.csv"), Other);
    makeLink("../real/Owners.csv", path("owned/Owners.csv"), FolderOwner);
    makeLink("../real/Open.csv", path("open/Theirs.csv"), Other);
    makeLink("../real/Closed.csv", path("closed/Theirs.csv"), Other);

    const std::string old = OldContent.toStdString(), fresh = newContent().toStdString();
    ASSERT_NO_FATAL_FAILURE(expectNobodysAnswers({
        { "shared/Theirs.csv", otherUsersLinkText(path("shared/Theirs.csv")), old },
        { "shared/Dangling.csv", otherUsersLinkText(path("shared/Dangling.csv")), "(unreadable)" },
        { "shared/Chain.csv", otherUsersLinkText(path("shared2/Next.csv")), old },
        { "shared/Mine.csv", QString(), fresh },
        { "owned/Owners.csv", QString(), fresh },
        { "open/Theirs.csv", QString(), fresh },
        { "closed/Theirs.csv", QString(), fresh },
    }));
    // root too: another user's link to root's own private file
    ASSERT_TRUE(QDir(dir.path()).mkdir("private"));
    writeBytes(path("private/Secret.csv"), OldContent, 0600);
    setMode(path("private"), 0700);
    makeLink("../private/Secret.csv", path("shared/Secret.csv"), Other);
    QString error;
    EXPECT_EQ(platform::replaceFile(path("shared/Secret.csv"), newContent(), &error),
        platform::ReplaceResult::NotWritten);
    EXPECT_EQ(error.toStdString(), otherUsersLinkText(path("shared/Secret.csv")).toStdString());
    EXPECT_EQ(readBytes(path("private/Secret.csv")), old);

    EXPECT_EQ(filesIn(path("real")),
        (QStringList {
            "Chain.csv", "Closed.csv", "Mine.csv", "Open.csv", "Owners.csv", "Victim.csv" }));
    for (const char *link : { "shared/Theirs.csv", "shared/Dangling.csv", "shared/Chain.csv",
             "shared2/Next.csv", "shared/Mine.csv", "owned/Owners.csv", "open/Theirs.csv" })
        EXPECT_TRUE(isLink(path(link))) << link;
    EXPECT_EQ(modeOf(path("private/Secret.csv")), 0600u);
}

// Run as any user: in a sticky folder of their own that everyone may write
// to, the user's own links are followed. A chain keeps every link, also
// where its end is not there yet and is made; a loop of links is refused in
// words and stays as it was.
TEST_F(ReplaceFileTest, AChainOfLinksKeepsEveryLinkAndALoopIsRefused)
{
    setMode(dir.path(), 01777);
    ASSERT_TRUE(QDir(dir.path()).mkdir("real"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("middle"));
    writeBytes(path("real/Sim1.csv"), OldContent, 0640);
    makeLink("middle/Sim1.csv", path("Sim1.csv"));
    makeLink(path("real/Sim1.csv"), path("middle/Sim1.csv"));
    makeLink("middle/New.csv", path("New.csv"));
    makeLink("../real/New.csv", path("middle/New.csv"));
    makeLink("Loop2.csv", path("Loop1.csv"));
    makeLink("Loop1.csv", path("Loop2.csv"));
    makeLink("Self.csv", path("Self.csv"));

    const auto loopText = [&](const QString &name) {
        return path(name)
            + "\r\nThis name is a symbolic link that leads round in a loop of links (or through "
              "more links than the system follows), so nothing was written.\r\n"
              "Choose another file name and try again.";
    };
    const struct
    {
        const char *name;
        QString error;
        const char *end; // the file at the chain's end
        mode_t mode;
    } cases[] = {
        { "Sim1.csv", QString(), "real/Sim1.csv", 0640 },
        { "New.csv", QString(), "real/New.csv", 0 },
        { "Loop1.csv", loopText("Loop1.csv"), nullptr, 0 },
        { "Self.csv", loopText("Self.csv"), nullptr, 0 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        const platform::ReplaceResult result
            = platform::replaceFile(path(c.name), newContent(), &error);
        EXPECT_EQ(error.toStdString(), c.error.toStdString());
        EXPECT_EQ(result, c.error.isEmpty() ? Written : platform::ReplaceResult::NotWritten);
        if (c.end) {
            EXPECT_EQ(readBytes(path(c.end)), newContent().toStdString());
            if (c.mode) {
                EXPECT_EQ(modeOf(path(c.end)), c.mode);
            }
        }
    }
    for (const char *link : { "Sim1.csv", "middle/Sim1.csv", "New.csv", "middle/New.csv",
             "Loop1.csv", "Loop2.csv", "Self.csv" })
        EXPECT_TRUE(isLink(path(link))) << link;
    EXPECT_EQ(filesIn(path("real")), (QStringList { "New.csv", "Sim1.csv" }));
}

// A name longer than the file system takes, in bytes, whether or not it is
// as long in characters, is told as too long, and nothing is written.
TEST_F(ReplaceFileTest, ANameLongerThanTheFileSystemTakesIsToldTooLong)
{
    const QStringList names = namesOneByteTooLong(dir.path());
    ASSERT_EQ(names.size(), 2);
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    for (const QString &name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(QFile::encodeName(name).size(), longest + 1);
        QString error;
        EXPECT_EQ(platform::replaceFile(path(name), newContent(), &error),
            platform::ReplaceResult::NotWritten);
        EXPECT_EQ(error.toStdString(), "File name too long");
    }
    EXPECT_TRUE(filesIn(dir.path()).isEmpty());
}

// A file that takes the name after the look for an old file, or an old file
// put aside for another meanwhile, is taken as the old file: the replacement
// starts again and keeps its mode. A name that keeps changing is given up in
// words, and the last file there stays.
TEST_F(ReplaceFileTest, AFileThatTakesTheNameMeanwhileIsTakenAsTheOldFile)
{
    using platform::ReplaceStep;
    const QByteArray theirs = "a file that came meanwhile\r\n";
    const auto putThere = [&](const QString &name, mode_t mode) {
        const QString aside = path("aside");
        writeBytes(aside, theirs, mode);
        ::rename(QFile::encodeName(aside).constData(), QFile::encodeName(path(name)).constData());
    };
    const struct
    {
        const char *name;
        bool hasOld;
        ReplaceStep step; // when the other file comes
        int times; // how often; -1: at every try
        const char *error;
        mode_t mode;
    } cases[] = {
        { "Appeared.csv", false, ReplaceStep::PutIn, 1, "", 0604 },
        { "Swapped.csv", true, ReplaceStep::Rename, 1, "", 0604 },
        { "Changing.csv", true, ReplaceStep::Rename, -1,
            "\r\nAnother file took this name again and again while the new one was made, so "
            "nothing was written.\r\nTry again.",
            0604 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.hasOld)
            writeBytes(path(c.name), OldContent, 0640);
        int times = 0;
        const ReplaceStepHook hook([&](ReplaceStep step) {
            if (step == c.step && (c.times < 0 || times++ < c.times))
                putThere(c.name, 0604);
            return 0;
        });
        QString error;
        const platform::ReplaceResult result
            = platform::replaceFile(path(c.name), newContent(), &error);
        const bool refused = *c.error;
        EXPECT_EQ(result, refused ? platform::ReplaceResult::NotWritten : Written);
        EXPECT_EQ(error.toStdString(), refused ? (path(c.name) + c.error).toStdString() : "");
        EXPECT_EQ(
            readBytes(path(c.name)), refused ? theirs.toStdString() : newContent().toStdString());
        EXPECT_EQ(modeOf(path(c.name)), c.mode);
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList { "Appeared.csv", "Changing.csv", "Swapped.csv" }));
}

// A file that takes the name in the rename itself, after the last look at
// the name, is not replaced as the old file: the file system exchanges the
// two names, the newcomer gets the name back, and the save starts again and
// takes it as the old file. A private file keeps its owner and mode; a named
// pipe is refused in words and stays the very same pipe. No hidden file
// stays beside either.
TEST_F(ReplaceFileTest, AFileThatTakesTheNameInTheRenameItselfIsNotReplacedAsTheOldFile)
{
    using platform::ReplaceStep;
    const uid_t owner = isRoot() ? Nobody : ::geteuid();
    const gid_t group = isRoot() ? NobodysGroup : ::getegid();
    const QString aside = path("aside");
    const struct
    {
        const char *name;
        bool pipe;
    } cases[] = { { "Private.csv", false }, { "Pipe.csv", true } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        writeBytes(path(c.name), OldContent, 0644);
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(QFile::encodeName(aside).constData(), 0640), 0);
        } else {
            writeBytes(aside, "a private file that came in the rename\r\n", 0600);
        }
        if (isRoot())
            setOwner(aside, owner, group);
        const struct stat newcomer = statOf(aside);
        bool placed = false;
        const ReplaceStepHook hook([&](ReplaceStep step) {
            if (step == ReplaceStep::Rename && !std::exchange(placed, true))
                ::rename(QFile::encodeName(aside).constData(),
                    QFile::encodeName(path(c.name)).constData());
            return 0;
        });
        QString error;
        const platform::ReplaceResult result
            = platform::replaceFile(path(c.name), newContent(), &error);
        ASSERT_TRUE(placed);
        struct stat after = {};
        ASSERT_EQ(::lstat(QFile::encodeName(path(c.name)).constData(), &after), 0);
        if (c.pipe) {
            EXPECT_EQ(result, platform::ReplaceResult::NotWritten);
            EXPECT_EQ(error.toStdString(),
                (path(c.name)
                    + "\r\nThis name is a named pipe (FIFO), not a file: nothing was written.\r\n"
                      "Choose another file name and try again.")
                    .toStdString());
            EXPECT_TRUE(S_ISFIFO(after.st_mode));
            EXPECT_EQ(after.st_ino, newcomer.st_ino);
            EXPECT_EQ(after.st_mode & 07777, 0640u);
        } else {
            EXPECT_EQ(result, Written) << error.toStdString();
            EXPECT_EQ(readBytes(path(c.name)), newContent().toStdString());
            EXPECT_EQ(after.st_mode & 07777, 0600u);
        }
        EXPECT_EQ(after.st_uid, owner);
        EXPECT_EQ(after.st_gid, group);
    }
    EXPECT_EQ(filesIn(dir.path()), (QStringList { "Pipe.csv", "Private.csv" }));
}

// Where the file system can neither exchange two names nor be told to
// replace none (FAT, NFS), with unnamed files or without: an old file is
// replaced in two steps and keeps its mode, a new name is made, and no
// hidden file stays.
TEST_F(ReplaceFileTest, WithoutAnExchangeOfNamesTheFileIsStillReplaced)
{
    for (const char *way : { "--without-exchange", "--like-nfs" }) {
        SCOPED_TRACE(way);
        writeBytes(path("Sim1.csv"), OldContent, 0640);
        for (const char *name : { "Sim1.csv", "New.csv" }) {
            SCOPED_TRACE(name);
            const Probe::Outcome child = Probe(TARNO_REPLACE_PROBE)
                                             .withInput(newContent())
                                             .run({ way, "replace", path(name) });
            ASSERT_TRUE(child.finished);
            EXPECT_EQ(child.output, "");
            EXPECT_EQ(readBytes(path(name)), newContent().toStdString());
        }
        EXPECT_EQ(modeOf(path("Sim1.csv")), 0640u);
        EXPECT_EQ(filesIn(dir.path()), (QStringList { "New.csv", "Sim1.csv" }));
        ASSERT_TRUE(QFile::remove(path("New.csv")));
    }
}

// Where the system fails the sync of the new file, the old one stays; where it
// fails the folder's sync or the close once the new file has the name, the
// file is told as written, but as one that may not survive a power cut.
TEST_F(ReplaceFileTest, AFailedSyncAfterTheRenameIsToldAsWrittenButNotSafe)
{
    using platform::ReplaceStep;
    const std::string notSafe = "The file is written, but the system did not confirm that it is "
                                "on the disk (Input/output error), so it may not survive a "
                                "power cut.";
    const struct
    {
        ReplaceStep step;
        platform::ReplaceResult result;
        std::string error;
        bool newContentThere;
    } cases[] = {
        { ReplaceStep::FileSync, platform::ReplaceResult::NotWritten, "Input/output error", false },
        { ReplaceStep::FolderSync, platform::ReplaceResult::WrittenUnsynced, notSafe, true },
        { ReplaceStep::Close, platform::ReplaceResult::WrittenUnsynced, notSafe, true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.step));
        writeBytes(path("Sim1.csv"), OldContent);
        const ReplaceStepHook hook([&](ReplaceStep step) { return step == c.step ? EIO : 0; });
        QString error;
        EXPECT_EQ(platform::replaceFile(path("Sim1.csv"), newContent(), &error), c.result);
        EXPECT_EQ(error.toStdString(), c.error);
        EXPECT_EQ(readBytes(path("Sim1.csv")),
            c.newContentThere ? newContent().toStdString() : OldContent.toStdString());
        EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
    }
}

namespace {

// Puts the file's times an hour back, as a file a stopped save left then.
void makeOld(const QString &path)
{
    const timespec anHourAgo { ::time(nullptr) - 3600, 0 };
    const timespec times[2] = { anHourAgo, anHourAgo };
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0)
        << path.toStdString();
}

}

// A save stopped between the hidden link and the rename leaves the hidden
// file beside the old one; the next save into the folder removes it once it
// is old enough. Only a plain file of exactly our pattern goes, and none that
// a save holds, or that is fresh: another save may be writing it.
TEST_F(ReplaceFileTest, TheNextSaveRemovesWhatAStoppedSaveLeftAndNothingElse)
{
    writeBytes(path("Sim1.csv"), OldContent);
    const Probe::Outcome stopped
        = replaceInProbe(path("Sim1.csv"), ProbeSettings {}, "replace-killed-at-rename");
    ASSERT_EQ(stopped.signal, SIGKILL);
    EXPECT_EQ(readBytes(path("Sim1.csv")), OldContent.toStdString());
    QStringList left = filesIn(dir.path());
    left.removeOne("Sim1.csv");
    ASSERT_EQ(left.size(), 1);
    const QString leftOver = left.first();
    EXPECT_TRUE(leftOver.startsWith(".tarno-save-")) << leftOver.toStdString();
    ASSERT_NO_FATAL_FAILURE(makeOld(path(leftOver)));

    const QStringList kept = { ".tarno-save-abc", ".tarno-save-held", ".tarno-save-ABC",
        ".tarno-save-12345678", ".tarno-save-x.csv", ".tarno-save-link", ".tarno-save-dir",
        ".tarno-save-two", "tarno-save-abc" };
    for (const QString &name : kept) {
        if (name.endsWith("link"))
            makeLink("Sim1.csv", path(name));
        else if (name.endsWith("dir"))
            ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        else
            writeBytes(path(name), "another save's\r\n", 0600);
        if (name != ".tarno-save-abc") { // the fresh one
            ASSERT_NO_FATAL_FAILURE(makeOld(path(name)));
        }
    }
    ASSERT_EQ(::link(QFile::encodeName(path(".tarno-save-two")).constData(),
                  QFile::encodeName(path("second name")).constData()),
        0);
    // a save under way holds its file locked
    const int held = ::open(QFile::encodeName(path(".tarno-save-held")).constData(), O_RDONLY);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    QString error;
    EXPECT_EQ(platform::replaceFile(path("Sim2.csv"), newContent(), &error), Written)
        << error.toStdString();
    ::close(held);
    QStringList expected = kept + QStringList { "Sim1.csv", "Sim2.csv", "second name" };
    expected.removeOne(".tarno-save-dir");
    expected.sort();
    QStringList after = filesIn(dir.path());
    after.sort();
    EXPECT_EQ(after, expected);
    EXPECT_TRUE(QFileInfo(path(".tarno-save-dir")).isDir());
}

// On a file system that keeps no mode (its fchmod is not implemented), an
// old file is replaced without one, a new one is written, and no hidden file
// stays.
TEST_F(ReplaceFileTest, OnAFileSystemThatKeepsNoModeTheFileIsReplacedWithoutIt)
{
    if (!FatThroughFuse::toolsThere())
        GTEST_SKIP() << "no FUSE device or no fusefat, mkfs.vfat and fusermount here";
    const FatThroughFuse stick(dir.path());
    if (!stick.mounted())
        GTEST_SKIP() << "the FAT image could not be mounted through FUSE here";
    const QString old = stick.path() + "/SIM1.CSV";
    QFile made(old); // no chmod: the file system has none
    ASSERT_TRUE(made.open(QIODevice::WriteOnly));
    made.write(OldContent);
    made.close();
    for (const QString &name : { old, stick.path() + "/SIM2.CSV" }) {
        SCOPED_TRACE(name.toStdString());
        QString error;
        EXPECT_EQ(platform::replaceFile(name, newContent(), &error), Written)
            << error.toStdString();
        EXPECT_EQ(readBytes(name), newContent().toStdString());
    }
    EXPECT_EQ(filesIn(stick.path()), (QStringList { "SIM1.CSV", "SIM2.CSV" }));
}
