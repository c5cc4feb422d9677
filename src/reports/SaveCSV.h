#pragma once

#include <QString>

// Writes the whole simulation in ModelState to SimFileName as comma-separated
// lines (code page 1252, CR LF). The file is replaced only by a complete new
// one, so a folder that takes no new file is refused; on failure the file is
// left as it was, false is returned and `error` says why.
bool SaveCSV(const QString &SimFileName, QString *error = nullptr);
