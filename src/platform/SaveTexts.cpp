/*
 * Builds the texts shown when a save fails. Five of them begin with a folder, path or link in
 * native separators on a line of its own, followed by CRLF-separated lines that explain it.
 * notOnTheDiskText instead quotes the system's text for an error number.
 */
#include "platform/SaveTexts.h"

#include <QDir>

#include <cstring>

namespace platform {

QString folderTakesNoNewFileText(const QString &folder)
{
    return QDir::toNativeSeparators(folder)
        + QStringLiteral("\r\nNew files cannot be created in this folder, and a file there is "
                         "replaced only by a complete new one, so nothing was written.\r\n"
                         "Choose another folder and try again.");
}

QString onlyTheOwnerMayReplaceText(const QString &folder)
{
    return QDir::toNativeSeparators(folder)
        + QStringLiteral("\r\nIn this folder a file may be replaced only by its owner, and "
                         "this file is another user's, so nothing was written.\r\n"
                         "Choose another folder or file name and try again.");
}

// Names the whole path, where the folder texts name only the folder the rules belong to.
QString nameKeptChangingText(const QString &path)
{
    return QDir::toNativeSeparators(path)
        + QStringLiteral("\r\nAnother file took this name again and again while the new one "
                         "was made, so nothing was written.\r\nTry again.");
}

// reason is an error number for std::strerror. Its text is read in the local 8-bit encoding and
// put in place of %1.
QString notOnTheDiskText(int reason)
{
    return QStringLiteral("The file is written, but the system did not confirm that it is on "
                          "the disk (%1), so it may not survive a power cut.")
        .arg(QString::fromLocal8Bit(std::strerror(reason)));
}

QString linkOfAnotherUserText(const QString &link)
{
    return QDir::toNativeSeparators(link)
        + QStringLiteral("\r\nThis name is a symbolic link that belongs to another user, in a "
                         "folder that everyone may write to, where the system follows only the "
                         "saver's links and the folder owner's. It was not followed, so nothing "
                         "was written.\r\nChoose another folder or file name and try again.");
}

// Covers both a real loop and a chain longer than the system's link limit, since both end the same
// way.
QString linkLoopText(const QString &path)
{
    return QDir::toNativeSeparators(path)
        + QStringLiteral("\r\nThis name is a symbolic link that leads round in a loop of links "
                         "(or through more links than the system follows), so nothing was "
                         "written.\r\nChoose another file name and try again.");
}

}
