#pragma once

namespace platform {

struct SaveTarget;

// Gives the new file `fd` the old file's owner, group, mode and access list,
// as far as the system allows; none of them where the file system keeps no
// mode (FAT, ModeProbe.h). 0, or the system's error number where a step that
// the file system does keep failed, the first change of mode among them
// where the file system is no FAT.
int copyOldFileRights(int fd, const SaveTarget &target);

}
