#pragma once

#include <QString>

#include <sys/types.h>

namespace platform {

// The system's words for an error number.
QString systemReasonText(int reason);

// What a save says where it wrote nothing, or wrote but cannot vouch for:
// each text names the folder, the file or the link it is about.
QString folderDoesNotExistText(const QString &folder);
QString folderTakesNoNewFileText(const QString &folder);
QString onlyTheOwnerMayReplaceText(const QString &folder);
QString nameKeptChangingText(const QString &path);
// The file is under its name, but `reason` (a system error number) kept it
// from being confirmed on the disk.
QString notOnTheDiskText(int reason);
// Why a save left running wrote nothing: a later one to its file took its place.
QString laterSaveReplacedText();
QString linkOfAnotherUserText(const QString &link);
QString linkLoopText(const QString &path);
// The name `path` is there, but is not a regular file: `type` (the type bits
// of its mode) says what it is.
QString notAFileText(const QString &path, mode_t type);

// The offer to stop waiting for a save that the disk has not finished: its
// caption, what it says below the file's name, and its one button.
QString stillWritingCaption();
QString stillWritingText();
QString stopWaitingButtonText();

}
