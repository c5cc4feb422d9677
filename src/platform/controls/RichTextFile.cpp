/*
 * Fills a text area from a file through readRichText. If the file cannot be opened, the area holds
 * a one-line message instead.
 */
#include "platform/controls/RichTextFile.h"

#include "platform/text/RichText.h"

#include <QDir>
#include <QFile>
#include <QTextCursor>
#include <QTextEdit>

namespace platform {

bool loadRichTextFile(QTextEdit &box, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        box.setPlainText(
            QStringLiteral("The file %1 could not be read.").arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // At most one byte beyond MaxRichTextBytes is read, so readRichText receives more than the
    // limit only when the file is longer.
    const QByteArray data = file.read(MaxRichTextBytes + 1);
    readRichText(data, *box.document());
    // Moving the cursor to the start makes the viewer open at the top of the text.
    box.moveCursor(QTextCursor::Start);
    return true;
}

}
