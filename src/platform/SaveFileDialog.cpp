/*
 * Puts up the save dialog through a replaceable service. saveFileDialog() hands out the installed
 * service, or else a static Qt one built on first use. The Qt service turns a request into a modal
 * QFileDialog and returns the chosen path with native separators, or an empty string on cancel.
 * qtNameFilter turns a bar-separated filter into Qt's ";;" form.
 */
#include "platform/SaveFileDialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStringList>

namespace platform {

namespace {

class QtSaveFileDialogService : public SaveFileDialogService
{
public:
    QString askSaveFileName(const SaveFileRequest &request) override
    {
        QFileDialog dialog(nullptr, request.title, request.initialFolder, qtNameFilter(request.filter));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(request.defaultExtension);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
        dialog.selectFile(request.fileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return QString();
        return QDir::toNativeSeparators(dialog.selectedFiles().first());
    }
};

SaveFileDialogService *g_service = nullptr;
}

void setSaveFileDialogService(SaveFileDialogService *service)
{
    // Passing nullptr brings back the Qt dialog; the pointer is only stored, never deleted here.
    g_service = service;
}

SaveFileDialogService &saveFileDialog()
{
    static QtSaveFileDialogService real;
    return g_service ? *g_service : real;
}

QString qtNameFilter(const QString &filter)
{
    // Pairs of description and pattern; Qt wants only the descriptions,
    // which carry their patterns in brackets.
    const QStringList parts = filter.split('|');
    QStringList filters;
    // i + 1 < size drops an unpaired last part: "A (*.a)|*.a|B" yields only "A (*.a)".
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters.join(QStringLiteral(";;"));
}

}
