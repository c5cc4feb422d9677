#pragma once

#include <QString>

#include <memory>

class QFileDialog;

namespace platform {

// What a caller asks of the save-file dialog. The filter is given as the
// windows give it: "Description (*.ext)|*.ext".
struct SaveFileRequest
{
    QString title;
    QString filter;
    QString defaultExtension;
    QString initialFolder;
    QString fileName;
    bool overwritePrompt = true;
    // A name whose folder does not exist, a file taken for a folder among them,
    // is refused and the dialog stays open.
    bool pathMustExist = true;
};

// Asks for a file to save to; the empty text means the user cancelled.
class SaveFileDialogService
{
public:
    virtual ~SaveFileDialogService() = default;
    virtual QString askSaveFileName(const SaveFileRequest &request) = 0;
};

void setSaveFileDialogService(SaveFileDialogService *service);
SaveFileDialogService &saveFileDialog();

// The dialog that the real service shows, set up for the request; it guesses
// no file's type from its contents.
std::unique_ptr<QFileDialog> makeSaveFileDialog(const SaveFileRequest &request);

// "Comma Separated Value (*.csv)|*.csv" as a Qt name filter.
QString qtNameFilter(const QString &filter);

}
