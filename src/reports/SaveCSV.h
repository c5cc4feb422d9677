#pragma once

#include <QString>

// Writes the whole simulation in ModelState to SimFileName as comma-separated
// lines (code page 1252, CR LF). The file is replaced only when it has been
// written completely; on failure it is left as it was, false is returned and
// `error` says why.
bool SaveCSV(const QString &SimFileName, QString *error = nullptr);
