#pragma once

#include <QByteArray>

namespace platform {

struct SaveTarget;

// How the new file's move to the chosen name ended.
enum class Moved {
    Done, // the new file has the name; an old file there is gone
    NameTaken, // another file than the one looked for was under the name, and
               // is there still; the new file has gone
    NotOffered, // the file system cannot move so; nothing has changed
    Failed, // nothing has changed; `reason` says why
};

// The new file `fd`, under the hidden name `hidden` beside the old file, in
// the old file's place in one step that gives the old file the hidden name
// (renameat2 with RENAME_EXCHANGE): no file can take the name between a look
// at it and the rename. What comes out is then checked against the held old
// file: only the old file is removed; any other has the name again at once.
Moved exchangeWithOld(int fd, const SaveTarget &target, const QByteArray &hidden, int *reason);

// The new file `fd`, under `hidden`, to a name that had no file, in a move
// that replaces none: a rename that is told not to (RENAME_NOREPLACE), else a
// link under the name. Where the file system offers neither (FAT), the name
// is looked at and then renamed to, in two steps. The hidden name has gone
// unless the move failed.
Moved moveToNewName(int fd, const SaveTarget &target, const QByteArray &hidden, int *reason);

}
