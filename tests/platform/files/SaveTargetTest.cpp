#include "platform/files/SaveTarget.h"
#include "platform/files/ReplaceFile.h"

#include "common/Probe.h"
#include "common/ReplaceSteps.h"
#include "common/RunFolder.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using platform::ReplaceResult;
using platform::ReplaceStep;

const QByteArray OldContent = "the previous export\r\n";
const QByteArray NewContent = "the new export\r\n";
constexpr uid_t Nobody = 65534;
constexpr uid_t Other = 60021; // a user who has no process here

bool isRoot() { return ::geteuid() == 0; }

QByteArray encoded(const QString &path) { return QFile::encodeName(path); }

struct stat lstatOf(const QString &path)
{
    struct stat info = {};
    ::lstat(encoded(path).constData(), &info);
    return info;
}

std::string readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll().toStdString();
}

void writeBytes(const QString &path, const QByteArray &bytes, mode_t mode)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(encoded(path).constData(), mode), 0);
}

// The new export saved by a process of its own, started afresh with the
// settings given (ReplaceFileProbe.cpp): its output is the refusal's text,
// empty where it replaced.
Probe::Outcome replaceInProbe(const QStringList &arguments, const ProbeSettings &settings = {})
{
    return Probe(TARNO_REPLACE_PROBE).with(settings).withInput(NewContent).run(arguments);
}

QString notAFileText(const QString &path, const char *what)
{
    return path + "\r\nThis name is " + what
        + ", not a file: nothing was written.\r\nChoose another file name and try again.";
}

// A socket that listens under a name, as a server's does; closed when it goes.
class ListeningSocket
{
public:
    explicit ListeningSocket(const QString &path)
    {
        m_address.sun_family = AF_UNIX;
        const QByteArray name = encoded(path);
        if (name.size() >= qsizetype(sizeof m_address.sun_path))
            return;
        std::memcpy(m_address.sun_path, name.constData(), name.size() + 1);
        m_fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (m_fd >= 0
            && (::bind(m_fd, reinterpret_cast<sockaddr *>(&m_address), sizeof m_address) != 0
                || ::listen(m_fd, 4) != 0)) {
            ::close(m_fd);
            m_fd = -1;
        }
    }
    ~ListeningSocket()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    ListeningSocket(const ListeningSocket &) = delete;
    ListeningSocket &operator=(const ListeningSocket &) = delete;

    bool listening() const { return m_fd >= 0; }
    // Whether a client still reaches the listener by its name.
    bool reachable() const
    {
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const bool reached = client >= 0
            && ::connect(client, reinterpret_cast<const sockaddr *>(&m_address), sizeof m_address)
                == 0;
        if (client >= 0)
            ::close(client);
        return reached;
    }

private:
    int m_fd = -1;
    sockaddr_un m_address = {};
};

class SaveTargetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QByteArray name = encoded(runFolderTemplate(QStringLiteral("savetarget-test")));
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        m_folder = QFile::decodeName(name);
    }
    void TearDown() override
    {
        if (!m_folder.isEmpty())
            removeFolder(m_folder);
    }
    QString path(const QString &name) const { return m_folder + '/' + name; }
    QStringList entries() const
    {
        return QDir(m_folder).entryList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QString m_folder;
};

// What a node is, as far as a save could change it.
struct Node
{
    mode_t mode;
    ino_t inode;
    dev_t device;
    bool operator==(const Node &) const = default;
};

Node nodeOf(const QString &path)
{
    const struct stat info = lstatOf(path);
    return { info.st_mode, info.st_ino, info.st_rdev };
}

}

// A name that is no regular file, or a link to one, is refused in words that
// say what it is, and stays as it was: a named pipe is never opened (that
// would hang the save), a socket keeps its listener, a device its number.
// Run as any user; the device rows need root, which alone makes a device.
TEST_F(SaveTargetTest, ANameThatIsNoFileIsRefusedInWordsAndStaysAsItWas)
{
    ASSERT_EQ(::mkfifo(encoded(path("Pipe.csv")).constData(), 0666), 0);
    ASSERT_EQ(::symlink("Pipe.csv", encoded(path("ToPipe.csv")).constData()), 0);
    const ListeningSocket socket(path("Socket.csv"));
    ASSERT_TRUE(socket.listening()) << std::strerror(errno);
    if (isRoot()) { // a null device of the test's own
        ASSERT_EQ(
            ::mknod(encoded(path("Device.csv")).constData(), S_IFCHR | 0666, makedev(1, 3)), 0);
        ASSERT_EQ(::symlink("Device.csv", encoded(path("ToDevice.csv")).constData()), 0);
    }
    const QStringList before = entries();

    const struct
    {
        const char *name;
        const char *node; // where the name leads
        const char *what;
        bool needsRoot;
    } cases[] = {
        { "Pipe.csv", "Pipe.csv", "a named pipe (FIFO)", false },
        { "ToPipe.csv", "Pipe.csv", "a named pipe (FIFO)", false },
        { "Socket.csv", "Socket.csv", "a socket", false },
        { "Device.csv", "Device.csv", "a device", true },
        { "ToDevice.csv", "Device.csv", "a device", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.needsRoot && !isRoot())
            continue; // only root can make a device
        const Node node = nodeOf(path(c.node));
        QString error;
        EXPECT_EQ(
            platform::replaceFile(path(c.name), NewContent, &error), ReplaceResult::NotWritten);
        EXPECT_EQ(error.toStdString(), notAFileText(path(c.node), c.what).toStdString());
        EXPECT_EQ(nodeOf(path(c.node)), node);
    }
    EXPECT_TRUE(socket.reachable());
    EXPECT_TRUE(S_ISLNK(lstatOf(path("ToPipe.csv")).st_mode));
    EXPECT_EQ(entries(), before);
}

// In a folder with the sticky bit only a name's owner may replace it: another
// user's named pipe there is told by that rule, not as a bare "Permission
// denied"; the saver's own pipe there is told as a pipe. Nothing changes.
TEST_F(SaveTargetTest, AnotherUsersPipeInAStickyFolderIsToldByTheFoldersRule)
{
    if (!isRoot())
        GTEST_SKIP() << "only root can make another user's named pipe";
    ASSERT_EQ(::chmod(encoded(m_folder).constData(), 01777), 0);
    for (const auto &[name, owner] :
        { std::pair { "Theirs.csv", Other }, std::pair { "Mine.csv", Nobody } }) {
        ASSERT_EQ(::mkfifo(encoded(path(name)).constData(), 0644), 0);
        ASSERT_EQ(::chown(encoded(path(name)).constData(), owner, owner), 0);
    }
    const Node theirs = nodeOf(path("Theirs.csv")), mine = nodeOf(path("Mine.csv"));

    ProbeSettings nobody;
    nobody.asNobody = true;
    std::vector<std::string> answers;
    for (const char *name : { "Theirs.csv", "Mine.csv" }) {
        SCOPED_TRACE(name);
        const Probe::Outcome child = replaceInProbe({ "replace", path(name) }, nobody);
        ASSERT_TRUE(child.finished) << (child.inTime ? "" : "it did not end within 60 s");
        answers.push_back(child.output);
    }

    const QString sticky = m_folder
        + "\r\nIn this folder a file may be replaced only by its owner, and this file is another "
          "user's, so nothing was written.\r\nChoose another folder or file name and try again.";
    EXPECT_EQ(answers[0] + '|' + answers[1],
        (sticky + '|' + notAFileText(path("Mine.csv"), "a named pipe (FIFO)")).toStdString());
    EXPECT_EQ(nodeOf(path("Theirs.csv")), theirs);
    EXPECT_EQ(nodeOf(path("Mine.csv")), mine);
    EXPECT_EQ(entries(), (QStringList { "Mine.csv", "Theirs.csv" }));
}

// A link to the system's null device: root may write in /dev, so only the
// refusal keeps it a device (run in a /dev of the test's own); a user is
// refused the same way, not as one who may not write there.
TEST_F(SaveTargetTest, ALinkToTheNullDeviceLeavesItADevice)
{
    ASSERT_EQ(::symlink("/dev/null", encoded(path("Sim1.csv")).constData()), 0);
    // in a process of its own, started afresh; root's in a /dev of its own
    QStringList arguments { "replace-by-null-device", path("Sim1.csv") };
    if (isRoot())
        arguments.prepend("--own-dev");
    const Probe::Outcome child = replaceInProbe(arguments);
    if (child.output.starts_with("no "))
        GTEST_SKIP() << child.output;
    ASSERT_TRUE(child.finished) << (child.inTime ? child.output : "it did not end within 60 s");
    EXPECT_EQ(child.output, notAFileText("/dev/null", "a device").toStdString());
    EXPECT_TRUE(S_ISLNK(lstatOf(path("Sim1.csv")).st_mode));
}

namespace {

// An access list in the kernel's form (posix_acl_xattr.h): version 2, then
// the owner, a named user, the owning group, the mask and the others.
QByteArray accessListReadBy(uid_t user)
{
    QByteArray list;
    auto add = [&](uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            list += char((value >> (8 * i)) & 0xff);
    };
    add(2, 4);
    const std::array<std::array<uint32_t, 3>, 5> entries
        = { { { 0x01, 6, 0xffffffff }, { 0x02, 4, user }, { 0x04, 4, 0xffffffff },
            { 0x10, 4, 0xffffffff }, { 0x20, 0, 0xffffffff } } };
    for (const auto &[tag, permissions, id] : entries) {
        add(tag, 2);
        add(permissions, 2);
        add(id, 4);
    }
    return list;
}

QByteArray accessListOf(const QString &path)
{
    QByteArray value(4096, '\0');
    const ssize_t size = ::getxattr(
        encoded(path).constData(), "system.posix_acl_access", value.data(), value.size());
    return size < 0 ? QByteArray() : value.left(size);
}

}

// The old file goes at the step where the new one is put in, and another
// takes the name: a private file, or a named pipe. The file system may hand
// the old file's inode number straight to the newcomer (ext4 does), but the
// save holds the old file, so the number is not free: the newcomer is seen
// as new, the save starts again on it, and the private file keeps its own
// mode, the pipe stays a pipe.
TEST_F(SaveTargetTest, AFileThatTakesTheNameOfAGoneOldFileKeepsItsOwnRights)
{
    const struct
    {
        const char *name;
        bool pipe;
    } cases[] = { { "Private.csv", false }, { "Pipe.csv", true } };
    for (const auto &c : cases) {
        // three tries: the number is handed back often, not always
        for (int probe = 0; probe < 3; ++probe) {
            SCOPED_TRACE(testing::Message() << c.name << ", probe " << probe);
            const QString name = path(c.name);
            QFile::remove(name);
            writeBytes(name, OldContent, 0644);
            bool taken = false;
            const ReplaceStepHook hook([&](ReplaceStep step) {
                if (step != ReplaceStep::PutIn || std::exchange(taken, true))
                    return 0;
                ::unlink(encoded(name).constData());
                if (c.pipe)
                    ::mkfifo(encoded(name).constData(), 0600);
                else
                    ::close(::open(encoded(name).constData(), O_WRONLY | O_CREAT | O_EXCL, 0600));
                ::chmod(encoded(name).constData(), 0600);
                return 0;
            });
            QString error;
            const ReplaceResult result = platform::replaceFile(name, NewContent, &error);
            EXPECT_TRUE(taken);
            if (c.pipe) {
                EXPECT_EQ(result, ReplaceResult::NotWritten);
                EXPECT_EQ(
                    error.toStdString(), notAFileText(name, "a named pipe (FIFO)").toStdString());
                EXPECT_TRUE(S_ISFIFO(lstatOf(name).st_mode));
            } else {
                EXPECT_EQ(result, ReplaceResult::Written) << error.toStdString();
                EXPECT_EQ(readBytes(name), NewContent.toStdString());
            }
            EXPECT_EQ(lstatOf(name).st_mode & 07777, 0600u);
            EXPECT_EQ(entries(), QStringList { c.name });
        }
        QFile::remove(path(c.name));
    }
}

// The old file's access list is read through the file held, not its name:
// another file that has the name only while the rights are taken over
// (moved in, and out again before the rename) lends the new file nothing.
TEST_F(SaveTargetTest, TheAccessListIsTheHeldOldFilesEvenWhereTheNameChangedMeanwhile)
{
    const QByteArray oldList = accessListReadBy(Nobody);
    const QByteArray otherList = accessListReadBy(Other);
    writeBytes(path("Sim1.csv"), OldContent, 0640);
    writeBytes(path("Other.csv"), "another file\r\n", 0640);
    if (::setxattr(encoded(path("Sim1.csv")).constData(), "system.posix_acl_access",
            oldList.constData(), oldList.size(), 0)
        != 0) {
        if (errno == ENOTSUP)
            GTEST_SKIP() << "the test folder's file system has no access lists";
        FAIL() << "the access list was refused: " << std::strerror(errno);
    }
    ASSERT_EQ(::setxattr(encoded(path("Other.csv")).constData(), "system.posix_acl_access",
                  otherList.constData(), otherList.size(), 0),
        0);
    const auto move = [&](const char *from, const char *to) {
        ::rename(encoded(path(from)).constData(), encoded(path(to)).constData());
    };
    const ReplaceStepHook hook([&](ReplaceStep step) {
        if (step == ReplaceStep::Rights) { // the other file in, the old one aside
            move("Sim1.csv", "Aside.csv");
            move("Other.csv", "Sim1.csv");
        } else if (step == ReplaceStep::FileSync) { // and back again
            move("Sim1.csv", "Other.csv");
            move("Aside.csv", "Sim1.csv");
        }
        return 0;
    });

    QString error;
    ASSERT_EQ(platform::replaceFile(path("Sim1.csv"), NewContent, &error), ReplaceResult::Written)
        << error.toStdString();
    EXPECT_EQ(readBytes(path("Sim1.csv")), NewContent.toStdString());
    EXPECT_EQ(accessListOf(path("Sim1.csv")), oldList);
    EXPECT_EQ(readBytes(path("Other.csv")), "another file\r\n");
    EXPECT_EQ(entries(), (QStringList { "Other.csv", "Sim1.csv" }));
}
