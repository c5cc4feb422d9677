#pragma once

#include <QString>

// A template for a temporary folder of this test process, `kind` naming what
// it holds. The folders of that kind left by earlier runs that were killed
// (their process has ended) are removed first: a killed run removes nothing
// itself.
QString runFolderTemplate(const QString &kind);

// Removes the folder with all in it, each folder in it opened to its owner
// first: a test may have locked one, and without root rights a locked
// folder's files cannot be removed.
void removeFolder(const QString &path);
