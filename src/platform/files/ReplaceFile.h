#pragma once

#include "platform/files/ReplaceStepFaults.h"

#include <QByteArray>
#include <QString>

namespace platform {

// How a replacement ended.
enum class ReplaceResult {
    NotWritten, // the name holds what it held before; `error` says why
    Written, // the name holds the new file, which is on the disk
    // The name holds the new file, but the system did not confirm that it is
    // on the disk (the folder's sync or the close failed): it may not survive
    // a power cut; `error` says so.
    WrittenUnsynced,
    // Not written, because a later save of this program to the same file
    // began meanwhile (SaveTurn.h): the name is the later save's to fill, and
    // nothing of this one is left; `error` says so.
    Superseded,
    // The user stopped waiting for the save (ReplaceFileOffGuiThread.h): it
    // goes on alone, and tells how it ended when it does.
    Left,
};

// Writes `bytes` as the whole content of the file `path`. The bytes go to an
// unnamed file in the same folder, which takes the file's name only once it is
// complete and on the disk: the name always holds either the old file whole or
// the new one whole. After the rename the folder is synced too, so that a file
// reported saved survives a power cut. A folder that takes no new file is
// refused, with a text that names it, and nothing is written; so is another
// user's file in a folder where only a file's owner may replace it (the sticky
// bit), a link that the system would not follow there, and a name that is no
// regular file: a device, a named pipe or a socket (SaveTarget.h).
//
// An old file keeps its owner and group where the system allows it (else the
// new file is the saver's), its permissions and its access list, where the
// file system keeps them; a symbolic link is followed and stays a link, as
// does every link of a chain. A file that takes the name while the new one is
// made is taken as the old file, and the replacement starts again: the old
// file is held from the moment it is found, so no newcomer can have its inode
// number. So is one that takes it in the rename itself, where the file system
// can exchange two names (PutInPlace.h): elsewhere (FAT, NFS) that one is
// replaced. A later save of this program to the same file is no newcomer: once
// it has begun, this one gives way (Superseded).
//
// This is what Qt's QSaveFile does on Linux, done here because Qt 6.4's
// QSaveFile cannot replace a file whose name is longer than 248 bytes (it links
// its unnamed file in under the name plus 7 bytes first), says "Unknown error"
// then, and falls back to a named file, which a stopped program leaves, on a
// file system without unnamed files. Here the new file has a short hidden name
// (".tarno-save-" and a random ending) between its link into the folder and
// the rename over the old file, and throughout on a file system without
// unnamed files; a save stopped there leaves it, and a later save into the
// folder removes it (HiddenSaveFiles.h).
//
// It blocks for as long as the disk takes: call it off the GUI thread
// (replaceFileOffGuiThread).
ReplaceResult replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

}
