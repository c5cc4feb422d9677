#pragma once

#include <QString>

class QTextEdit;

namespace platform {

// Loads a rich-text file into a viewer's text area. A file that cannot be
// read leaves one line naming it; the result says whether it was read.
bool loadRichTextFile(QTextEdit &box, const QString &path);

}
