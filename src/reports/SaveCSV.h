#pragma once

#include "platform/files/ReplaceFileOffGuiThread.h"

#include <QString>

// Writes the whole simulation in ModelState to SimFileName as comma-separated
// lines (code page 1252, CR LF). The file is replaced only by a complete new
// one, so a folder that takes no new file is refused; unless the file is
// written, it is left as it was. `error` says why it was not written, or that
// it was but may not survive a power cut. The write waits off the GUI thread,
// while the windows repaint, and the user may stop waiting for a slow disk:
// then Left, and `endedLate` is told how the save ended when it does.
platform::ReplaceResult SaveCSV(
    const QString &SimFileName, QString *error = nullptr, platform::LateReplaceEnd endedLate = {});
