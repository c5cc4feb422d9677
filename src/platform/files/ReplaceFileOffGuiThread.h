#pragma once

#include "platform/files/ReplaceFile.h"

#include <functional>

namespace platform {

// How a save that the user stopped waiting for ended, and what replaceFile
// said of it.
using LateReplaceEnd = std::function<void(ReplaceResult result, const QString &error)>;

// replaceFile for the GUI thread: it runs off it while the windows repaint and
// take no input, and after about two seconds a small window names the file
// and offers to stop waiting (waitOffGuiThreadOrStop). Left where the user
// stopped: the save goes on alone, the old file whole until the new one is,
// and `endedLate` is given its end on the GUI thread when it comes, unless
// the program has ended first (a save cut off by the program's end leaves the
// old file whole, or the new one).
ReplaceResult replaceFileOffGuiThread(const QString &path, const QByteArray &bytes,
    QString *error = nullptr, LateReplaceEnd endedLate = {});

}
