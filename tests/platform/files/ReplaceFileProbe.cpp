// A save in a process of its own, for the cases of the files tests that need
// other rights, a file size limit, a stop midway, a mount of their own or a
// system that answers otherwise. Arguments: the settings (ProbeSettings),
// then any of the ways the system answers it
//   --without-fowner        root without the right to change others' files' modes
//   --without-access-lists  every call on extended attributes fails with ENOTSUP
//   --without-exchange      every rename with RENAME_EXCHANGE or RENAME_NOREPLACE
//                           fails with EINVAL
//   --like-nfs              as --without-exchange, and no unnamed files
//                           (O_TMPFILE fails with EOPNOTSUPP)
//   --own-dev               (root) in a mount namespace of its own, whose /dev is
//                           a memory file system with a null device of its own
// then one of
//   replace FILE                  the new content comes on the standard input
//   replace-killed-at-rename FILE as replace, killed just before the rename
//   replace-by-null-device FILE   as replace; tells where /dev/null changed
//   replace-on-own-stick FOLDER   a FAT stick that the probe's user mounts in
//                                 FOLDER, an old SIM1.CSV made there, then
//                                 SIM1.CSV and SIM2.CSV replaced
//   remove-stopped-saves FOLDER   what a save does first in FOLDER
//   read FILE
// It writes the refusal's text (nothing where the file was replaced), what
// the stick's saves answered, "looked" once the folder was looked through,
// or the file's bytes ("(unreadable)" where it cannot read them).
#include "common/FatThroughFuse.h"
#include "common/ProbeSettings.h"
#include "common/ReplaceSteps.h"
#include "platform/files/HiddenSaveFiles.h"
#include "platform/files/ReplaceFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

namespace {

void write(const QByteArray &bytes)
{
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
    std::fflush(stdout);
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

#if defined(__x86_64__)
// Installs the rules, which see the call's number loaded, for the rest of
// this process's life; a call that no rule answers runs.
bool filterCalls(const std::vector<sock_filter> &rules)
{
    std::vector<sock_filter> filter {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
    filter.insert(filter.end(), rules.begin(), rules.end());
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program { static_cast<unsigned short>(filter.size()), filter.data() };
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0
        && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

// The call `call` fails with `error` where its argument `argument` has one
// of the bits `bits` (its low 32 bits).
bool failWhereBits(unsigned call, int argument, uint32_t bits, int error)
{
    return filterCalls({
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 4),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS,
            static_cast<uint32_t>(offsetof(seccomp_data, args) + 8 * argument)),
        BPF_STMT(BPF_ALU | BPF_AND | BPF_K, bits),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<uint32_t>(error)),
    });
}
#endif

// Makes the system answer this process as a file system without access
// lists does: every call on extended attributes fails with ENOTSUP.
bool withoutAccessLists()
{
#if defined(__x86_64__)
    const unsigned calls[] = { SYS_getxattr, SYS_lgetxattr, SYS_fgetxattr, SYS_setxattr,
        SYS_lsetxattr, SYS_fsetxattr, SYS_removexattr, SYS_lremovexattr, SYS_fremovexattr };
    std::vector<sock_filter> rules;
    for (const unsigned call : calls) {
        rules.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        rules.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOTSUP));
    }
    return filterCalls(rules);
#else
    return false;
#endif
}

// As a file system that cannot exchange two names nor be told to replace
// none (FAT, NFS): a rename with either flag fails with EINVAL; and, where
// `unnamed` is false, one without unnamed files too: O_TMPFILE fails with
// EOPNOTSUPP.
bool withoutRenameFlags(bool unnamed)
{
#if defined(__x86_64__)
    return failWhereBits(SYS_renameat2, 4, RENAME_EXCHANGE | RENAME_NOREPLACE, EINVAL)
        && (unnamed || failWhereBits(SYS_openat, 2, O_TMPFILE & ~O_DIRECTORY, EOPNOTSUPP));
#else
    (void)unnamed;
    return false;
#endif
}

// A /dev of the probe's own with a null device of its own: a save that went
// wrong there could not reach the system's. Empty, or why there is none.
std::string withOwnDev()
{
    if (::unshare(CLONE_NEWNS) != 0)
        return std::string("no mount namespace: ") + std::strerror(errno);
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0
        || ::mount("tarno-test-dev", "/dev", "tmpfs", 0, "mode=0755") != 0
        || ::mknod("/dev/null", S_IFCHR | 0666, makedev(1, 3)) != 0
        || ::chmod("/dev/null", 0666) != 0)
        return std::string("no private /dev: ") + std::strerror(errno);
    return std::string();
}

// Takes on the ways the system answers from the front of the arguments:
// empty, or what could not be taken on.
std::string takeWays(int &argc, char **&argv)
{
    for (; argc > 1 && std::strncmp(argv[1], "--", 2) == 0; --argc, ++argv) {
        const char *way = argv[1];
        if (std::strcmp(way, "--without-fowner") == 0) {
            if (!dropCapability(CAP_FOWNER))
                return "the capability could not be dropped";
        } else if (std::strcmp(way, "--without-access-lists") == 0) {
            if (!withoutAccessLists())
                return "access lists could not be turned off";
        } else if (std::strcmp(way, "--without-exchange") == 0
            || std::strcmp(way, "--like-nfs") == 0) {
            if (!withoutRenameFlags(std::strcmp(way, "--without-exchange") == 0))
                return "the renames could not be limited";
        } else if (std::strcmp(way, "--own-dev") == 0) {
            if (std::string failed = withOwnDev(); !failed.empty())
                return failed;
        } else {
            return std::string("no such way: ") + way;
        }
    }
    return std::string();
}

// replaceFile's refusal, empty where it replaced.
QByteArray replaceAnswer(const QString &name, const QByteArray &content)
{
    QString error;
    if (platform::replaceFile(name, content, &error) == platform::ReplaceResult::Written)
        return QByteArray();
    return error.toUtf8();
}

QByteArray readBytes(const QString &name)
{
    QFile file(name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Whether /dev/null is still the null device, of every user.
bool isTheNullDevice(const struct stat &before)
{
    struct stat after = {};
    return ::lstat("/dev/null", &after) == 0 && S_ISCHR(after.st_mode)
        && after.st_ino == before.st_ino && after.st_rdev == makedev(1, 3)
        && (after.st_mode & 07777) == 0666;
}

// Each save's answer and what its file then holds, one line per file, and
// the files there after; "not mounted" where the user could not mount.
QByteArray replaceOnOwnStick(const QString &folder, const QByteArray &content)
{
    const FatThroughFuse stick(folder);
    if (!stick.mounted())
        return "not mounted";
    QFile old(stick.path() + "/SIM1.CSV");
    const QByteArray oldContent = "the previous export\r\n";
    if (!old.open(QIODevice::WriteOnly) || old.write(oldContent) != oldContent.size()
        || !old.flush())
        return "the old file could not be made";
    old.close();
    QByteArray answers;
    for (const char *name : { "SIM1.CSV", "SIM2.CSV" }) {
        const QString path = stick.path() + '/' + name;
        const QByteArray answer = replaceAnswer(path, content);
        answers += name + QByteArray(": ") + (answer.isEmpty() ? "written" : answer) + ", "
            + (readBytes(path) == content ? "new content" : "other content") + '\n';
    }
    const QStringList there
        = QDir(stick.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    return answers + "there: " + there.join(", ").toUtf8();
}

QByteArray removeStoppedSavesIn(const QString &folder)
{
    const int fd = ::open(QFile::encodeName(folder).constData(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return "the folder could not be opened";
    platform::removeStoppedSaves(fd);
    ::close(fd);
    return "looked";
}

}

int main(int argc, char **argv)
{
    const ProbeSettings settings = ProbeSettings::take(argc, argv);
    QCoreApplication app(argc, argv);
    if (const std::string failed = settings.apply(); !failed.empty()) {
        write(QByteArray::fromStdString(failed));
        return 3;
    }
    if (const std::string failed = takeWays(argc, argv); !failed.empty()) {
        write(QByteArray::fromStdString(failed));
        return 3;
    }
    if (argc != 3)
        return 2;
    const char *operation = argv[1];
    const QString name = QFile::decodeName(argv[2]);
    const auto is = [operation](const char *which) { return std::strcmp(operation, which) == 0; };
    if (is("read")) {
        write(readBytes(name));
        return 0;
    }
    if (is("remove-stopped-saves")) {
        write(removeStoppedSavesIn(name));
        return 0;
    }
    QFile input;
    if (!input.open(stdin, QIODevice::ReadOnly))
        return 2;
    const QByteArray content = input.readAll();
    if (is("replace-on-own-stick")) {
        write(replaceOnOwnStick(name, content));
        return 0;
    }
    if (is("replace-by-null-device")) {
        struct stat before = {};
        ::lstat("/dev/null", &before);
        const QByteArray answer = replaceAnswer(name, content);
        write(answer + (isTheNullDevice(before) ? "" : "|the null device changed"));
        return 0;
    }
    const bool killed = is("replace-killed-at-rename");
    if (!killed && !is("replace"))
        return 2;
    const ReplaceStepHook hook([killed](platform::ReplaceStep step) {
        if (killed && step == platform::ReplaceStep::Rename)
            std::raise(SIGKILL);
        return 0;
    });
    write(replaceAnswer(name, content));
    return 0;
}
