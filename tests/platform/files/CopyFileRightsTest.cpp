#include "common/FatThroughFuse.h"
#include "common/Probe.h"
#include "common/TestFolder.h"
#include "platform/files/ModeProbe.h"
#include "platform/files/ReplaceFile.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray OldContent = "the previous export\r\n";
const QByteArray NewContent = "the new export\r\nof two lines\r\n";
constexpr uid_t Nobody = 65534;

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

std::string filesIn(const QString &folder)
{
    return QDir(folder)
        .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name)
        .join(", ")
        .toStdString();
}

// The new export saved by a process of its own, started afresh with the
// settings and the ways the system answers it given (ReplaceFileProbe.cpp).
Probe::Outcome inProbe(const ProbeSettings &settings, const QStringList &arguments)
{
    return Probe(TARNO_REPLACE_PROBE).with(settings).withInput(NewContent).run(arguments);
}

}

// A FAT image that a user mounted through FUSE reports every file as root's
// and takes no owner, mode or access list: an old file there is replaced
// without them, as a new name is written, and nothing hidden stays.
TEST(CopyFileRightsTest, OnAUsersOwnFatStickAnOldFileIsReplacedWithoutRights)
{
    if (!FatThroughFuse::toolsThere())
        GTEST_SKIP() << "no FUSE device or no fusefat, mkfs.vfat and fusermount here";
    TestFolder dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0777), 0);

    ProbeSettings user;
    user.asNobody = true;
    const Probe::Outcome saved = inProbe(user, { "replace-on-own-stick", dir.path() });
    ASSERT_TRUE(saved.finished) << (saved.inTime ? saved.output : "it did not end within 60 s");
    if (saved.output == "not mounted")
        GTEST_SKIP() << "a user cannot mount a FAT image through FUSE here (is /dev/fuse "
                        "open to every user?)";
    EXPECT_EQ(saved.output,
        "SIM1.CSV: written, new content\n"
        "SIM2.CSV: written, new content\n"
        "there: SIM1.CSV, SIM2.CSV");
}

// On a file system that keeps modes, a take-over that the system refuses
// with "Operation not permitted" is told, and the old file stays as it was:
// root without the right to change others' files' modes gives the new file
// to the old file's owner, and may then not give it the old mode. So also
// where the file system has no access lists, whose refusal would tell it
// anyway.
TEST(CopyFileRightsTest, ARefusedTakeOverOnAFileSystemThatKeepsModesIsTold)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a new file to another user";
    for (const bool accessLists : { true, false }) {
        SCOPED_TRACE(accessLists ? "with access lists" : "without access lists");
        TestFolder dir;
        ASSERT_TRUE(dir.isValid());
        const QString old = dir.filePath("Sim1.csv");
        ASSERT_TRUE(writeBytes(old, OldContent));
        ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0644), 0);
        ASSERT_EQ(::chown(QFile::encodeName(old).constData(), Nobody, Nobody), 0);

        QStringList arguments { "--without-fowner" };
        if (!accessLists)
            arguments << "--without-access-lists";
        const Probe::Outcome root = inProbe({}, arguments + QStringList { "replace", old });
        ASSERT_TRUE(root.finished) << (root.inTime ? root.output : "it did not end within 60 s");
        EXPECT_EQ(root.output, "Operation not permitted");
        EXPECT_EQ(readBytes(old), OldContent.toStdString());
        struct stat after = {};
        ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0644u);
        EXPECT_EQ(after.st_uid, Nobody);
        EXPECT_EQ(filesIn(dir.path()), "Sim1.csv");
    }
}

namespace {

// Answers the change of mode as the file system of a case does, on a file
// system of the FAT family or not, while it lives.
class AnsweringModeProbe : public platform::ModeProbe
{
public:
    AnsweringModeProbe(int answer, bool fat)
        : m_answer(answer)
        , m_fat(fat)
    {
        platform::setModeProbe(this);
    }
    ~AnsweringModeProbe() override { platform::setModeProbe(nullptr); }
    // 0: taken, but the mode stays as it was
    int changeMode(int, mode_t) override { return m_answer; }
    bool onFatFamily(int) override { return m_fat; }

private:
    int m_answer;
    bool m_fat;
};

}

// Each answer that the first change of the new file's mode may get. A file
// system of the FAT family keeps no modes, whatever it answers (a kernel's
// stick refuses, a user's through FUSE has no such call), and neither does
// one where the mode does not hold: the old file is replaced without its
// rights, the new file as the saver's own private one. Any other refusal
// (root on a share that takes root for nobody) is told, and the old file
// stays as it was.
TEST(CopyFileRightsTest, TheFirstChangeOfModeTellsWhetherTheRightsAreTakenOver)
{
    const struct
    {
        const char *what;
        int answer;
        bool fat;
        const char *error; // "": written
    } cases[] = {
        { "refused, no FAT", EPERM, false, "Operation not permitted" },
        { "no such call, no FAT", ENOSYS, false, "Function not implemented" },
        { "not supported, no FAT", ENOTSUP, false, "Operation not supported" },
        { "does not hold, no FAT", 0, false, "" },
        { "refused on FAT", EPERM, true, "" },
        { "no such call on FAT", ENOSYS, true, "" },
        { "not supported on FAT", ENOTSUP, true, "" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TestFolder dir;
        ASSERT_TRUE(dir.isValid());
        const QString old = dir.filePath("Sim1.csv");
        ASSERT_TRUE(writeBytes(old, OldContent));
        ASSERT_EQ(::chmod(QFile::encodeName(old).constData(), 0654), 0);

        const AnsweringModeProbe probe(c.answer, c.fat);
        QString error;
        const platform::ReplaceResult result = platform::replaceFile(old, NewContent, &error);
        const bool written = !*c.error;
        EXPECT_EQ(result,
            written ? platform::ReplaceResult::Written : platform::ReplaceResult::NotWritten);
        EXPECT_EQ(error.toStdString(), c.error);
        EXPECT_EQ(readBytes(old), (written ? NewContent : OldContent).toStdString());
        struct stat after = {};
        ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, written ? 0600u : 0654u);
        EXPECT_EQ(filesIn(dir.path()), "Sim1.csv");
    }
}
