#include "platform/files/HiddenSaveFiles.h"

#include "common/Probe.h"
#include "common/TestFolder.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr uid_t Nobody = 65534; // the user a probe of root's becomes
constexpr uid_t Other = 60011; // a user of no process here
const QByteArray LeftContent = "what a stopped save wrote\r\n";

// A hidden file as a stopped save leaves it: not written for an hour.
void leaveHidden(const QString &path, uid_t owner = uid_t(-1), mode_t mode = 0600)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(LeftContent);
    file.close();
    const QByteArray name = QFile::encodeName(path);
    ASSERT_EQ(::chmod(name.constData(), mode), 0);
    if (owner != uid_t(-1)) {
        ASSERT_EQ(::chown(name.constData(), owner, owner), 0);
    }
    const timespec anHourAgo { ::time(nullptr) - 3600, 0 };
    const timespec times[2] = { anHourAgo, anHourAgo };
    ASSERT_EQ(::utimensat(AT_FDCWD, name.constData(), times, 0), 0);
}

std::string filesIn(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
        .join(", ")
        .toStdString();
}

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

// What a save does first in its folder: removes what stopped saves left.
void removeStoppedSavesIn(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    platform::removeStoppedSaves(fd);
    ::close(fd);
}

bool isRoot() { return ::geteuid() == 0; }

// The time that the age of a hidden file is taken against while it lives,
// moved on only by the test.
class StoppedSaveClock
{
public:
    explicit StoppedSaveClock(std::time_t now)
        : m_now(now)
    {
        platform::setStoppedSaveClock([this] { return m_now; });
    }
    ~StoppedSaveClock() { platform::setStoppedSaveClock({}); }
    void advance(std::time_t seconds) { m_now += seconds; }

private:
    std::time_t m_now;
};

// A time well after the file system's own times of the test's files.
constexpr std::time_t TestNow = 4'000'000'000;

void setWritten(const QString &path, std::time_t at)
{
    const timespec times[2] = { { at, 0 }, { at, 0 } };
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0)
        << path.toStdString();
}

}

// Another user's hidden file may still be that user's save, or their
// program's file under a name like ours: a save removes only the leftovers
// of its own user, root's only root's. In a folder everyone may write to
// without the sticky bit, and files that every user may read, as the old
// file's rights may have made them, so that the system would let each open
// and remove the others' files.
TEST(HiddenSaveFilesTest, ASaveRemovesOnlyTheLeftOversOfItsOwnUser)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's file";
    const struct
    {
        const char *saver;
        bool asRoot;
        QStringList kept;
    } cases[] = {
        { "root", true, { ".tarno-save-nobody", ".tarno-save-other" } },
        { "nobody", false, { ".tarno-save-other", ".tarno-save-root" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.saver);
        TestFolder dir;
        ASSERT_TRUE(dir.isValid());
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);
        const mode_t readable = 0644;
        ASSERT_NO_FATAL_FAILURE(leaveHidden(dir.filePath(".tarno-save-root"), 0, readable));
        ASSERT_NO_FATAL_FAILURE(leaveHidden(dir.filePath(".tarno-save-nobody"), Nobody, readable));
        ASSERT_NO_FATAL_FAILURE(leaveHidden(dir.filePath(".tarno-save-other"), Other, readable));

        if (c.asRoot) {
            ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
        } else {
            // in a process of its own, started afresh (ReplaceFileProbe.cpp)
            ProbeSettings nobody;
            nobody.asNobody = true;
            const Probe::Outcome child = Probe(TARNO_REPLACE_PROBE)
                                             .with(nobody)
                                             .run({ "remove-stopped-saves", dir.path() });
            ASSERT_EQ(child.output, "looked") << (child.inTime ? "" : "it did not end within 60 s");
        }
        EXPECT_EQ(filesIn(dir.path()), c.kept.join(", ").toStdString());
        for (const QString &name : c.kept)
            EXPECT_EQ(readBytes(dir.filePath(name)), LeftContent.toStdString())
                << name.toStdString();
    }
}

// A file of the saver's own that a process still holds open, without any
// lock, is still written there: it stays, and what that process writes
// after the save is in the file under its name. Held by a descriptor of the
// saving process itself and by another process; the one that nothing holds
// goes.
TEST(HiddenSaveFilesTest, AFileHeldOpenByAPlainWriterStaysAndItsLaterWritesAreThere)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    const QString byDescriptor = dir.filePath(".tarno-save-fd");
    const QString byProcess = dir.filePath(".tarno-save-proc");
    for (const QString &name : { byDescriptor, byProcess, dir.filePath(".tarno-save-free") })
        ASSERT_NO_FATAL_FAILURE(leaveHidden(name));

    const int writer
        = ::open(QFile::encodeName(byDescriptor).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    ASSERT_GE(writer, 0);
    QProcess other; // opens the file, says so, and writes a line it is given later
    other.start("/bin/sh",
        { "-c", "exec 3>>\"$1\" && echo open && read line && echo \"$line\" >&3", "sh",
            byProcess });
    ASSERT_TRUE(other.waitForReadyRead(10000));
    ASSERT_EQ(other.readAllStandardOutput(), "open\n");

    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), ".tarno-save-fd, .tarno-save-proc");

    const QByteArray later = "a line written after the save\n";
    EXPECT_EQ(::write(writer, later.constData(), later.size()), later.size());
    ::close(writer);
    other.write(later);
    other.closeWriteChannel();
    ASSERT_TRUE(other.waitForFinished(10000));
    EXPECT_EQ(other.exitCode(), 0);
    for (const QString &name : { byDescriptor, byProcess })
        EXPECT_EQ(readBytes(name), (LeftContent + later).toStdString()) << name.toStdString();

    // once nothing holds them, the next save removes them
    ASSERT_NO_FATAL_FAILURE(leaveHidden(byDescriptor));
    ASSERT_NO_FATAL_FAILURE(leaveHidden(byProcess));
    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), "");
}

// A hidden file goes only once it has not been written for ten minutes: a
// save on another machine, whose lock does not reach here, may still be
// writing one that is younger. By the clock that the test moves on.
TEST(HiddenSaveFilesTest, AStoppedSavesFileGoesOnlyOnceUnwrittenForTenMinutes)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    StoppedSaveClock clock(TestNow);
    ASSERT_NO_FATAL_FAILURE(leaveHidden(dir.filePath(".tarno-save-under")));
    ASSERT_NO_FATAL_FAILURE(setWritten(dir.filePath(".tarno-save-under"), TestNow - 599));
    ASSERT_NO_FATAL_FAILURE(leaveHidden(dir.filePath(".tarno-save-over")));
    ASSERT_NO_FATAL_FAILURE(setWritten(dir.filePath(".tarno-save-over"), TestNow - 601));

    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), ".tarno-save-under");
    EXPECT_EQ(readBytes(dir.filePath(".tarno-save-under")), LeftContent.toStdString());

    clock.advance(2);
    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), "");
}

// A running save's file is made unnamed (O_TMPFILE), locked, and linked in
// under its hidden name, and held so: /proc names it "#INODE (deleted)" in
// its folder, so the look for files held open misses it, and its lock alone
// keeps it, also past ten minutes (a slow disk). Its later writes land; once
// the save has let it go, the next save removes it.
TEST(HiddenSaveFilesTest, ARunningSavesFileIsKeptByItsLock)
{
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    const StoppedSaveClock clock(TestNow);
    const QString hidden = dir.filePath(".tarno-save-run");
    const int running
        = ::open(QFile::encodeName(dir.path()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (running < 0 && errno == EOPNOTSUPP)
        GTEST_SKIP() << "the test folder's file system has no unnamed files";
    ASSERT_GE(running, 0);
    ASSERT_EQ(::flock(running, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::write(running, LeftContent.constData(), LeftContent.size()), LeftContent.size());
    const QByteArray held = "/proc/self/fd/" + QByteArray::number(running);
    ASSERT_EQ(::linkat(AT_FDCWD, held.constData(), AT_FDCWD, QFile::encodeName(hidden).constData(),
                  AT_SYMLINK_FOLLOW),
        0);
    ASSERT_NO_FATAL_FAILURE(setWritten(hidden, TestNow - 3600));
    char shown[4096] = {};
    ASSERT_GT(::readlink(held.constData(), shown, sizeof shown - 1), 0);
    ASSERT_TRUE(QByteArray(shown).endsWith(" (deleted)")) << shown;

    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), ".tarno-save-run");
    const QByteArray later = "written after the look\r\n";
    EXPECT_EQ(::write(running, later.constData(), later.size()), later.size());
    EXPECT_EQ(readBytes(hidden), (LeftContent + later).toStdString());

    ::close(running);
    ASSERT_NO_FATAL_FAILURE(setWritten(hidden, TestNow - 3600));
    ASSERT_NO_FATAL_FAILURE(removeStoppedSavesIn(dir.path()));
    EXPECT_EQ(filesIn(dir.path()), "");
}
