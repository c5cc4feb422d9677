#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` as the whole content of the file `path`. The bytes go to an
// unnamed file in the same folder, which takes the file's name only once it is
// complete and on the disk: the name always holds either the old file whole or
// the new one whole, and a program stopped during the write leaves nothing
// behind. After the rename the folder is synced too, so that a file reported
// saved survives a power cut. A folder that takes no new file is refused, with
// a text that names it, and nothing is written; so is another user's file in a
// folder where only a file's owner may replace it (the sticky bit).
//
// An old file keeps its owner and group where the system allows it (else the
// new file is the saver's), its permissions and its access list; a symbolic
// link is followed and stays a link. On failure false is returned and `error`
// says why.
//
// This is what Qt's QSaveFile does on Linux, done here because Qt 6.4's
// QSaveFile cannot replace a file whose name is longer than 248 bytes (it links
// its unnamed file in under the name plus 7 bytes first), says "Unknown error"
// then, and falls back to a named file, which a stopped program leaves, on a
// file system without unnamed files. There, and only there, this function
// uses a short hidden name (".tarno-save-" and a random ending) for the same.
bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

}
