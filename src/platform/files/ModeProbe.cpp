/*
 * Tells whether a descriptor's file system keeps Unix modes: the statfs type is matched against
 * FAT and exFAT, and for a FUSE mount the device is looked up in the mount table to read its
 * subtype. modeProbe() hands out a test's probe while one is set, else a default made on first
 * use.
 */
#include "platform/files/ModeProbe.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/sysmacros.h>

namespace {

// the kernel's magic numbers (linux/magic.h, fs/exfat/exfat_fs.h)
constexpr long MsdosSuperMagic = 0x4d44;
constexpr long ExfatSuperMagic = 0x2011bab0;
constexpr long FuseSuperMagic = 0x65735546;

platform::ModeProbe *g_probe = nullptr;

// A FUSE file system names its kind only in the mount table, as the type
// after "fuse." or "fuseblk." ("fuse.fusefat", "fuseblk.exfat").
bool isFatThroughFuse(dev_t device)
{
    QFile mounts(QStringLiteral("/proc/self/mountinfo"));
    if (!mounts.open(QIODevice::ReadOnly))
        return false;
    // Matches the table's third field, major:minor; a device with major 0 and minor 40 gives
    // "0:40", as in the sample line.
    const QByteArray id
        = QByteArray::number(major(device)) + ':' + QByteArray::number(minor(device));
    for (const QByteArray &line : mounts.readAll().split('\n')) {
        // "36 25 0:40 / /media/stick rw,nosuid - fuse.fusefat fusefat rw,user_id=0"
        const QList<QByteArray> fields = line.split(' ');
        // The optional fields before "-" vary in number, so the type is taken from the field just
        // after it, not from a fixed position.
        const qsizetype separator = fields.indexOf("-");
        if (fields.size() < 3 || fields[2] != id || separator < 0 || separator + 1 >= fields.size())
            continue;
        const QByteArray type = fields[separator + 1];
        const qsizetype dot = type.indexOf('.');
        // Plain "fuse" has no dot and matches nothing; "fuseblk.exfat" gives "exfat", which
        // contains "fat".
        const QByteArray subtype = dot < 0 ? QByteArray() : type.mid(dot + 1).toLower();
        return subtype.contains("fat") || subtype.contains("msdos");
    }
    return false;
}

}

namespace platform {

int ModeProbe::changeMode(int fd, mode_t mode) { return ::fchmod(fd, mode) == 0 ? 0 : errno; }

bool ModeProbe::onFatFamily(int fd)
{
    struct statfs system = {};
    if (::fstatfs(fd, &system) != 0)
        return false;
    if (system.f_type == MsdosSuperMagic || system.f_type == ExfatSuperMagic)
        return true;
    struct stat file = {};
    return system.f_type == FuseSuperMagic && ::fstat(fd, &file) == 0
        && isFatThroughFuse(file.st_dev);
}

void setModeProbe(ModeProbe *probe) { g_probe = probe; }

ModeProbe &modeProbe()
{
    static ModeProbe system;
    return g_probe ? *g_probe : system;
}

}
