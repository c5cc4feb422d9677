#pragma once

#include <QString>

namespace platform {

// The folder of the program, where its data folders lie. Tests point it at a
// copy of the data folder.
QString appPath();
void setAppPath(const QString &folder);

// A file below the program's folder, given as "/images/check.ico". Folder
// names are matched without regard to letter case, since the program names
// "images" and "Images" alike.
QString appFile(const QString &relativePath);

}
