#pragma once

#include <sys/types.h>

namespace platform {

// What the system answers to the change of mode that tells whether a file
// system keeps modes, and whether the file system is one that cannot: the
// system's own answers, or a test's, as another file system would give them.
class ModeProbe
{
public:
    virtual ~ModeProbe() = default;
    // fchmod: 0, or the system's error number.
    virtual int changeMode(int fd, mode_t mode);
    // Whether the file `fd` is on a file system of the FAT family (FAT,
    // VFAT, exFAT), which keeps no owner, mode or access list: the kernel's,
    // or one mounted through FUSE.
    virtual bool onFatFamily(int fd);
};

// nullptr puts back the system's.
void setModeProbe(ModeProbe *probe);
ModeProbe &modeProbe();

}
