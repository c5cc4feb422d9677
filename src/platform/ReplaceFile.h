#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// Writes `bytes` as the whole content of the file `path`. The bytes go to a
// new file in the same folder, which takes the file's name only once it is
// complete: the name always holds either the old file whole or the new one
// whole. A folder that takes no new file is therefore refused, with a text
// that names it, and nothing is written. An old file keeps its permissions; a
// symbolic link is followed and stays a link. On failure false is returned
// and `error` says why.
bool replaceFile(const QString &path, const QByteArray &bytes, QString *error = nullptr);

}
