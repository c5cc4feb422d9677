#include "platform/files/ReplaceFile.h"

#include "common/ChildProcess.h"
#include "common/FatThroughFuse.h"
#include "common/TestFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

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

// Each save's answer and what its file then holds, one line per file, and
// the files there after; `NotMounted` where the user could not mount.
const std::string NotMounted = "not mounted";
std::string saveOnOwnStick(const QString &folder)
{
    const FatThroughFuse stick(folder);
    if (!stick.mounted())
        return NotMounted;
    if (!writeBytes(stick.path() + "/SIM1.CSV", OldContent))
        return "the old file could not be made";
    std::string answers;
    for (const char *name : { "SIM1.CSV", "SIM2.CSV" }) {
        const QString path = stick.path() + '/' + name;
        QString error;
        const bool written
            = platform::replaceFile(path, NewContent, &error) == platform::ReplaceResult::Written;
        answers += std::string(name) + ": " + (written ? "written" : error.toStdString()) + ", "
            + (readBytes(path) == NewContent.toStdString() ? "new content" : "other content")
            + '\n';
    }
    return answers + "there: " + filesIn(stick.path());
}

// The effective capabilities of this process without `capability`.
bool dropCapability(int capability)
{
    __user_cap_header_struct header { _LINUX_CAPABILITY_VERSION_3, 0 };
    __user_cap_data_struct data[2] = {};
    if (::syscall(SYS_capget, &header, data) != 0)
        return false;
    data[capability / 32].effective &= ~(1u << (capability % 32));
    return ::syscall(SYS_capset, &header, data) == 0;
}

// Makes the system answer this process as a file system without access
// lists does: every call on extended attributes fails with ENOTSUP.
bool withoutAccessLists()
{
#if defined(__x86_64__)
    const unsigned calls[] = { SYS_getxattr, SYS_lgetxattr, SYS_fgetxattr, SYS_setxattr,
        SYS_lsetxattr, SYS_fsetxattr, SYS_removexattr, SYS_lremovexattr, SYS_fremovexattr };
    std::vector<sock_filter> filter {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    for (const unsigned call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOTSUP));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program { static_cast<unsigned short>(filter.size()), filter.data() };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
#else
    return false;
#endif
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

    const ChildOutcome user = runInChild([&] { return saveOnOwnStick(dir.path()); }, true);
    ASSERT_TRUE(user.finished);
    if (user.output == NotMounted)
        GTEST_SKIP() << "a user cannot mount a FAT image through FUSE here (is /dev/fuse "
                        "open to every user?)";
    EXPECT_EQ(user.output,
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

        const ChildOutcome root = runInChild([&] {
            if (!dropCapability(CAP_FOWNER))
                return std::string("the capability could not be dropped");
            if (!accessLists && !withoutAccessLists())
                return std::string("access lists could not be turned off");
            QString error;
            if (platform::replaceFile(old, NewContent, &error) == platform::ReplaceResult::Written)
                return std::string("written");
            return error.toStdString();
        });
        ASSERT_TRUE(root.finished);
        EXPECT_EQ(root.output, "Operation not permitted");
        EXPECT_EQ(readBytes(old), OldContent.toStdString());
        struct stat after = {};
        ASSERT_EQ(::stat(QFile::encodeName(old).constData(), &after), 0);
        EXPECT_EQ(after.st_mode & 07777, 0644u);
        EXPECT_EQ(after.st_uid, Nobody);
        EXPECT_EQ(filesIn(dir.path()), "Sim1.csv");
    }
}
