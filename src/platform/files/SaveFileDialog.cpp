#include "platform/files/SaveFileDialog.h"

#include "platform/files/SaveTarget.h"
#include "platform/files/SaveTexts.h"
#include "platform/windows/KeepOnScreen.h"
#include "platform/windows/Messages.h"
#include "platform/windows/PromptScope.h"
#include "platform/windows/WindowOwner.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QStringList>
#include <QStyle>

#include <unistd.h>

namespace platform {

namespace {

// Icons and type names from the name alone. Qt's own provider guesses a
// file's type from its contents, and a read of a special file (a device, or
// one under /proc) may never return, so the dialog would hang.
class NameOnlyIconProvider : public QAbstractFileIconProvider
{
public:
    NameOnlyIconProvider()
        : m_folder(QApplication::style()->standardIcon(QStyle::SP_DirIcon))
        , m_file(QApplication::style()->standardIcon(QStyle::SP_FileIcon))
    {
    }

    QIcon icon(IconType type) const override { return type == File ? m_file : m_folder; }
    QIcon icon(const QFileInfo &info) const override { return info.isDir() ? m_folder : m_file; }
    QString type(const QFileInfo &info) const override
    {
        if (info.isDir())
            return QStringLiteral("Folder");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("File")
                                : suffix.toUpper() + QStringLiteral(" File");
    }

private:
    // made once on the GUI thread; the dialog's lister thread only copies them
    QIcon m_folder;
    QIcon m_file;
};

// Qt's file dialog keeps its history (the folders visited, its view, its
// side bar) in the user's settings file of Qt's (~/.config/QtProject.conf),
// reads it back on the next start, and writes it as it closes. The program
// keeps no settings: the user's settings of this process lie where no file
// can be made, not even by root, so none is read or written.
void keepNoDialogHistory()
{
    const QString nowhere = QStringLiteral("/dev/null/no-settings");
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, nowhere);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, nowhere);
}

// Qt's dialog accepts a name in a folder that does not exist, and the save
// would fail only after it has closed; this one says so and stays open. Its
// question before a file is replaced is the program's own message box, which
// shows its whole caption, where Qt's is cut to the width of its text.
class ExistingPathFileDialog : public QFileDialog
{
public:
    ExistingPathFileDialog(const QString &title, const QString &folder, const QString &filter,
        bool pathMustExist, bool confirmOverwrite)
        : QFileDialog(nullptr, title, folder, filter)
        , m_pathMustExist(pathMustExist)
        , m_confirmOverwrite(confirmOverwrite)
    {
        setOption(QFileDialog::DontConfirmOverwrite);
    }

    void accept() override
    {
        const QStringList files = selectedFiles();
        if (m_pathMustExist && !files.isEmpty() && !inExistingFolder(files.first())) {
            messages().show(windowTitle(),
                folderDoesNotExistText(QFileInfo(files.first()).absolutePath()),
                ExclamationOkStyle);
            return;
        }
        // a device, a named pipe or a socket is refused before any question
        QString noFile;
        if (!files.isEmpty() && leadsToNoFile(files.first(), &noFile)) {
            messages().show(windowTitle(), noFile, ExclamationOkStyle);
            return;
        }
        if (m_confirmOverwrite && !files.isEmpty() && !mayReplace(files.first(), windowTitle()))
            return;
        if (nameTooLong()) {
            QDialog::accept(); // Qt's own accept drops it without a word
            return;
        }
        QFileDialog::accept();
    }

    // Qt greys Save, with no word, for a new name longer than the file system
    // takes; the save then says "File name too long", as it does for a name as
    // long in bytes that Qt lets through, being shorter in characters.
    void letLongNamesBeSaved()
    {
        auto *buttons = findChild<QDialogButtonBox *>();
        m_save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        if (m_save)
            m_save->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_save && event->type() == QEvent::EnabledChange && !m_save->isEnabled()
            && nameTooLong())
            m_save->setEnabled(true);
        return QFileDialog::eventFilter(watched, event);
    }

private:
    // A folder's own name is no refusal: the dialog opens it.
    static bool inExistingFolder(const QString &file)
    {
        const QFileInfo info(file);
        return info.isDir() || QFileInfo(info.absolutePath()).isDir();
    }

    // Qt's own words and answers: No unless the user says Yes. A link that
    // leads to no file is asked about too: the save makes the file at its end.
    static bool mayReplace(const QString &file, const QString &title)
    {
        const QFileInfo info(file);
        if ((!info.exists() && !info.isSymLink()) || info.isDir())
            return true;
        const QString question = info.fileName() + QStringLiteral(" already exists.\r\n")
            + QStringLiteral("Do you want to replace it?");
        return messages().show(title, question, ExclamationYesNoStyle) == AnswerYes;
    }

    bool nameTooLong() const
    {
        const QStringList files = selectedFiles();
        if (files.isEmpty())
            return false;
        const QFileInfo info(files.first());
        if (info.fileName().isEmpty() || info.exists() || info.isSymLink())
            return false;
        const QByteArray folder = QFile::encodeName(info.absolutePath());
        const long longest = ::pathconf(folder.constData(), _PC_NAME_MAX);
        return longest > 0 && QFile::encodeName(info.fileName()).size() > longest;
    }

    bool m_pathMustExist;
    bool m_confirmOverwrite;
    QPushButton *m_save = nullptr;
};

class QtSaveFileDialogService : public SaveFileDialogService
{
public:
    QString askSaveFileName(const SaveFileRequest &request) override
    {
        const std::unique_ptr<QFileDialog> dialog = makeSaveFileDialog(request);
        keepOffTaskBar(*dialog);
        keepOnScreen(*dialog);
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
            return QString();
        return QDir::toNativeSeparators(dialog->selectedFiles().first());
    }
};

SaveFileDialogService *g_service = nullptr;

SaveFileDialogService &installedService()
{
    static QtSaveFileDialogService real;
    return g_service ? *g_service : real;
}

// The dialog, the real one and a test's, waits as a prompt.
class PromptingSaveFileDialogService : public SaveFileDialogService
{
public:
    QString askSaveFileName(const SaveFileRequest &request) override
    {
        PromptScope prompt;
        return installedService().askSaveFileName(request);
    }
};
}

void setSaveFileDialogService(SaveFileDialogService *service) { g_service = service; }

SaveFileDialogService &saveFileDialog()
{
    static PromptingSaveFileDialogService prompting;
    return prompting;
}

std::unique_ptr<QFileDialog> makeSaveFileDialog(const SaveFileRequest &request)
{
    // Qt's own dialog, whose listing is in our hands, and no file opened
    // before the user accepts.
    static NameOnlyIconProvider icons;
    // before the dialog is made: it reads its history as it is made
    keepNoDialogHistory();
    std::unique_ptr<QFileDialog> dialog
        = std::make_unique<ExistingPathFileDialog>(request.title, request.initialFolder,
            qtNameFilter(request.filter), request.pathMustExist, request.overwritePrompt);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::DontResolveSymlinks);
    dialog->setIconProvider(&icons);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setDefaultSuffix(request.defaultExtension);
    dialog->selectFile(request.fileName);
    static_cast<ExistingPathFileDialog &>(*dialog).letLongNamesBeSaved();
    return dialog;
}

QString qtNameFilter(const QString &filter)
{
    // Pairs of description and pattern; Qt wants only the descriptions,
    // which carry their patterns in brackets.
    const QStringList parts = filter.split('|');
    QStringList filters;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i];
    return filters.join(QStringLiteral(";;"));
}

}
