/*
 * Builds the texts a save shows the user. Most are composed by aboutText into three CRLF-separated
 * lines: the path, what happened, and what to do. chooseAnother words the advice where a different
 * folder or name is the remedy. systemReasonText turns an error number into the system's message.
 * The last three texts make up the offer to stop waiting for the disk.
 */
#include "platform/files/SaveTexts.h"

#include <QDir>

#include <cstring>
#include <sys/stat.h>

namespace platform {

namespace {

// Each text's shape: what it is about, what happened, what the user may do.
QString aboutText(const QString &path, const QString &happened, const QString &advice)
{
    // Example: aboutText("/tmp/a", "X.", "Y.") gives "/tmp/a\r\nX.\r\nY."; toNativeSeparators
    // leaves the slashes as they are on this platform.
    return QDir::toNativeSeparators(path) + QStringLiteral("\r\n") + happened
        + QStringLiteral("\r\n") + advice;
}

QString chooseAnother(const QString &what)
{
    // The noun fills %1, so "folder" gives "Choose another folder and try again."
    return QStringLiteral("Choose another %1 and try again.").arg(what);
}

}

// strerror's message is in the locale's 8-bit encoding, hence fromLocal8Bit rather than a UTF-8
// decode.
QString systemReasonText(int reason) { return QString::fromLocal8Bit(std::strerror(reason)); }

QString folderDoesNotExistText(const QString &folder)
{
    return aboutText(folder, QStringLiteral("This folder does not exist."),
        QStringLiteral("Check the path and try again."));
}

QString folderTakesNoNewFileText(const QString &folder)
{
    return aboutText(folder,
        QStringLiteral("New files cannot be created in this folder, and a file there is "
                       "replaced only by a complete new one, so nothing was written."),
        chooseAnother(QStringLiteral("folder")));
}

QString onlyTheOwnerMayReplaceText(const QString &folder)
{
    return aboutText(folder,
        QStringLiteral("In this folder a file may be replaced only by its owner, and this file "
                       "is another user's, so nothing was written."),
        chooseAnother(QStringLiteral("folder or file name")));
}

QString nameKeptChangingText(const QString &path)
{
    return aboutText(path,
        QStringLiteral("Another file took this name again and again while the new one was "
                       "made, so nothing was written."),
        QStringLiteral("Try again."));
}

QString notOnTheDiskText(int reason)
{
    // Has no path line: the reason's text goes in the parentheses.
    return QStringLiteral("The file is written, but the system did not confirm that it is on "
                          "the disk (%1), so it may not survive a power cut.")
        .arg(systemReasonText(reason));
}

QString laterSaveReplacedText()
{
    return QStringLiteral("A later save to this file replaced this one while it waited for the "
                          "disk, so this one was not written.");
}

QString linkOfAnotherUserText(const QString &link)
{
    // findSaveTarget gives this where mayFollow refuses a link, passing the link's own path rather
    // than the name the user chose.
    return aboutText(link,
        QStringLiteral("This name is a symbolic link that belongs to another user, in a folder "
                       "that everyone may write to, where the system follows only the saver's "
                       "links and the folder owner's. It was not followed, so nothing was "
                       "written."),
        chooseAnother(QStringLiteral("folder or file name")));
}

QString linkLoopText(const QString &path)
{
    // Used both for a real loop and for a chain longer than findSaveTarget's MostLinks (40).
    return aboutText(path,
        QStringLiteral("This name is a symbolic link that leads round in a loop of links (or "
                       "through more links than the system follows), so nothing was written."),
        chooseAnother(QStringLiteral("file name")));
}

QString notAFileText(const QString &path, mode_t type)
{
    // The checks run in order: character and block devices are both called a device, and any other
    // type falls to "a special file".
    const QString what = S_ISCHR(type) || S_ISBLK(type) ? QStringLiteral("a device")
        : S_ISFIFO(type)                                ? QStringLiteral("a named pipe (FIFO)")
        : S_ISSOCK(type)                                ? QStringLiteral("a socket")
                                                        : QStringLiteral("a special file");
    return aboutText(path,
        QStringLiteral("This name is %1, not a file: nothing was written.").arg(what),
        chooseAnother(QStringLiteral("file name")));
}

QString stillWritingCaption() { return QStringLiteral("Waiting for the Disk"); }

QString stillWritingText()
{
    // Joined by CRLF like aboutText, but without a path line, since the dialog shows the file's
    // name above it.
    return QStringLiteral("The system has not yet finished writing this file. A file of this "
                          "name stays as it was until the new one is complete.")
        + QStringLiteral("\r\n")
        + QStringLiteral("You may stop waiting and go on working: once the system has finished, "
                         "you will be told whether the file was written.");
}

// The ampersand marks S as the button's keyboard mnemonic in Qt.
QString stopWaitingButtonText() { return QStringLiteral("&Stop Waiting"); }

}
