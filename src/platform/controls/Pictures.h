#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

class QLabel;
class QSvgRenderer;

namespace platform {

// A picture file (an icon or a bitmap) as an image control shows it: the
// largest image the file holds. A missing or unreadable file gives a null
// pixmap and never stops the program.
QPixmap loadPicture(const QString &path);

// Every size an icon file holds, for a window icon; a null icon when the file
// is missing or unreadable.
QIcon loadIcon(const QString &path);

// Shows the picture in an image control, or leaves it empty.
void setPicture(QLabel *image, const QString &path);

// Reads a drawing (SVG) from the file, or from the copy built into the
// program (a resource path) when the file is missing or not a drawing.
// Returns whether the file itself was read.
bool loadDrawing(QSvgRenderer &renderer, const QString &path, const QString &builtInCopy);

}
