#include "platform/ReplaceFile.h"

#include "common/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

const QByteArray OldContent = "the previous export\r\n";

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

mode_t modeOf(const QString &path)
{
    struct stat info = {};
    ::stat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 07777;
}

void setMode(const QString &path, mode_t mode)
{
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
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

class ReplaceFileTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const QString &name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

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
        ASSERT_TRUE(platform::replaceFile(path(c.name), newContent(), &error))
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
    ASSERT_TRUE(platform::replaceFile(path("Sim1.csv"), newContent(), &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(path("Sim1.csv")).isSymLink());
    EXPECT_EQ(readBytes(path("real/Sim1.csv")), newContent().toStdString());
    EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
    EXPECT_EQ(filesIn(path("real")), QStringList { "Sim1.csv" });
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
    setMode(path("locked"), 0555);
    setMode(path("open"), 0777);

    const QString lockedText = path("locked")
        + "\r\nNew files cannot be created in this folder, and a file there is replaced only "
          "by a complete new one, so nothing was written.\r\n"
          "Choose another folder and try again.";
    const struct
    {
        const char *name;
        QString error; // empty: replaced
        std::string contentAfter;
    } cases[] = {
        { "locked/Sim1.csv", lockedText, OldContent.toStdString() },
        { "locked/Sim2.csv", lockedText, "(unreadable)" },
        { "open/Sim1.csv", QString(), newContent().toStdString() },
        { "open/ReadOnly.csv", "Permission denied", OldContent.toStdString() },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const ChildOutcome child = runInChild(
            [&] {
                QString error;
                const bool replaced = platform::replaceFile(path(c.name), newContent(), &error);
                return replaced ? std::string() : error.toStdString();
            },
            true);
        ASSERT_TRUE(child.finished);
        EXPECT_EQ(child.output, c.error.toStdString());
        EXPECT_EQ(readBytes(path(c.name)), c.contentAfter);
    }
    EXPECT_EQ(filesIn(path("locked")), QStringList { "Sim1.csv" });
    EXPECT_EQ(filesIn(path("open")), (QStringList { "ReadOnly.csv", "Sim1.csv" }));
    setMode(path("locked"), 0755);
}

// A full disk, as the file size limit makes one for root too: the write fails
// part-way and the old file stays; and a program stopped there leaves it too.
TEST_F(ReplaceFileTest, AWriteThatStopsPartWayLeavesTheOldFileWhole)
{
    writeBytes(path("Sim1.csv"), OldContent);
    for (const bool stopped : { false, true }) {
        SCOPED_TRACE(stopped ? "program stopped" : "write failed");
        const ChildOutcome child = runInChild([&] {
            const rlimit noCore {}, small { 1024, 1024 };
            setrlimit(RLIMIT_CORE, &noCore);
            std::signal(SIGXFSZ, stopped ? SIG_DFL : SIG_IGN);
            setrlimit(RLIMIT_FSIZE, &small);
            QString error;
            return platform::replaceFile(path("Sim1.csv"), newContent(), &error)
                ? std::string("replaced")
                : error.toStdString();
        });
        EXPECT_EQ(child.finished, !stopped);
        EXPECT_EQ(child.signal, stopped ? SIGXFSZ : 0);
        EXPECT_EQ(child.output, stopped ? "" : "File too large");
        EXPECT_EQ(readBytes(path("Sim1.csv")), OldContent.toStdString());
        if (!stopped) { // what a stopped program began stays as a hidden file
            EXPECT_EQ(filesIn(dir.path()), QStringList { "Sim1.csv" });
        }
    }
}
