#include "platform/files/SaveFileDialog.h"
#include "common/ModalDriver.h"
#include "common/ScriptedServices.h"
#include "common/TooLongNames.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Twips.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Clicks the dialog's Save as the user does; whether the dialog stays open.
bool clickSave(QFileDialog &dialog)
{
    auto *buttons = dialog.findChild<QDialogButtonBox *>();
    EXPECT_NE(buttons, nullptr);
    if (buttons)
        buttons->button(QDialogButtonBox::Save)->click();
    return dialog.isVisible();
}

platform::SaveFileRequest simulationRequest(const QTemporaryDir &dir)
{
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save Simulation Data");
    request.filter = QStringLiteral("Comma Separated Value (*.csv)|*.csv");
    request.defaultExtension = QStringLiteral("csv");
    request.initialFolder = dir.path();
    request.fileName = QStringLiteral("Sim1");
    return request;
}

void makeEmptyFile(const QString &path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
}

// Save clicked on "Sim1.csv" of the folder, answered No and then Yes, and
// with no prompt asked for.
void expectAskedBeforeReplacing(const QTemporaryDir &dir)
{
    const struct
    {
        bool overwritePrompt;
        std::vector<int> answers;
        std::vector<bool> openAfter;
    } cases[] = {
        { true, { platform::AnswerNo, platform::AnswerYes }, { true, false } },
        { false, {}, { false } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.overwritePrompt);
        ScriptedMessages messages;
        for (int answer : c.answers)
            messages.answerNext(answer);
        platform::SaveFileRequest request = simulationRequest(dir);
        request.overwritePrompt = c.overwritePrompt;

        std::vector<bool> openAfter;
        const ModalDriver driver([&](QFileDialog &dialog) {
            if (openAfter.size() < c.openAfter.size())
                openAfter.push_back(clickSave(dialog));
        });

        const QString chosen = platform::saveFileDialog().askSaveFileName(request);

        EXPECT_EQ(chosen.toStdString(), dir.filePath(QStringLiteral("Sim1.csv")).toStdString());
        EXPECT_EQ(openAfter, c.openAfter);
        ASSERT_EQ(messages.recorded().size(), c.answers.size());
        for (const ScriptedMessages::Box &box : messages.recorded()) {
            EXPECT_EQ(box.title, "Save Simulation Data");
            EXPECT_EQ(box.text, "Sim1.csv already exists.\r\nDo you want to replace it?");
            EXPECT_EQ(box.style, 52);
        }
    }
}

}

// Reading a named pipe blocks until a writer comes, as a read of a special
// file under /proc may never end: neither must happen while the dialog lists
// a folder or takes a typed name. A hang here ends by the test's timeout.
TEST(SaveFileDialogTest, ListsAndTakesNamesWithoutReadingAnyFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // a name with no extension over contents that say PDF
    const QString looksLikePdf = dir.filePath(QStringLiteral("report"));
    QFile pdf(looksLikePdf);
    ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
    pdf.write("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n<<>>\nendobj\n");
    pdf.close();

    platform::SaveFileRequest request;
    request.title = QStringLiteral("Print to PDF File");
    request.filter = QStringLiteral("All Files (*)|*");
    request.initialFolder = dir.path();
    const std::unique_ptr<QFileDialog> dialog = platform::makeSaveFileDialog(request);
    auto *model = dialog->findChild<QFileSystemModel *>();
    ASSERT_NE(model, nullptr);
    // waits as long as the listing takes; a listing that never ends is the hang
    QEventLoop listed;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &listed, [&](const QString &path) {
        if (QDir(path) == QDir(dir.path()))
            listed.quit();
    });
    dialog->show();
    listed.exec();

    auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(nameBox, nullptr);
    nameBox->setText(pipe);
    EXPECT_EQ(dialog->selectedFiles(), QStringList { pipe });
    // the type shown comes from the name alone
    nameBox->setText(looksLikePdf);
    const QModelIndex index = model->index(looksLikePdf);
    ASSERT_TRUE(index.isValid());
    EXPECT_EQ(model->type(index).toStdString(), "File");
    dialog->reject();
}

// A name in a folder that does not exist, or under a file taken for a folder,
// is refused by the dialog itself: it says so and stays open, and a name in a
// folder that exists is then taken.
TEST(SaveFileDialogTest, ANameInAMissingFolderOrUnderAFileIsRefusedAndTheDialogStaysOpen)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeEmptyFile(dir.filePath(QStringLiteral("notes.csv")));
    ScriptedMessages messages;
    platform::SaveFileRequest request = simulationRequest(dir);
    request.pathMustExist = true;

    const struct
    {
        QString typed;
        QString refusedFolder; // empty: taken
    } steps[] = {
        { dir.filePath(QStringLiteral("missing/Sim1")), dir.filePath(QStringLiteral("missing")) },
        { QStringLiteral("nowhere/deeper/Sim1"), dir.filePath(QStringLiteral("nowhere/deeper")) },
        { dir.filePath(QStringLiteral("notes.csv/Sim1")),
            dir.filePath(QStringLiteral("notes.csv")) },
        { dir.filePath(QStringLiteral("Sim1")), QString() },
    };
    std::vector<bool> openAfter;
    const ModalDriver driver([&](QFileDialog &dialog) {
        if (openAfter.size() == std::size(steps))
            return;
        auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(steps[openAfter.size()].typed);
        openAfter.push_back(clickSave(dialog));
    });

    const QString chosen = platform::saveFileDialog().askSaveFileName(request);

    EXPECT_EQ(chosen.toStdString(), dir.filePath(QStringLiteral("Sim1.csv")).toStdString());
    EXPECT_EQ(openAfter, (std::vector<bool> { true, true, true, false }));
    ASSERT_EQ(messages.recorded().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(steps[i].typed.toStdString());
        const ScriptedMessages::Box &box = messages.recorded()[i];
        EXPECT_EQ(box.title, "Save Simulation Data");
        EXPECT_EQ(box.style, 48);
        EXPECT_EQ(box.text,
            (steps[i].refusedFolder
                + "\r\nThis folder does not exist.\r\n"
                  "Check the path and try again.")
                .toStdString());
    }
}

// Before an existing file is replaced the dialog asks in the program's own
// message box, with Qt's words: No keeps the dialog open, Yes takes the name.
// A link that leads to no file, or round in a loop, is asked about as well.
// Without the overwrite prompt nothing is asked.
TEST(SaveFileDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    for (const char *kind : { "a file", "a chain of links to no file", "a loop of links" }) {
        SCOPED_TRACE(kind);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("Sim1.csv"));
        if (kind[2] == 'f') {
            makeEmptyFile(name);
        } else {
            const QByteArray end = kind[2] == 'c' ? "Missing.csv" : "Sim1.csv";
            ASSERT_EQ(::symlink("Middle.csv", QFile::encodeName(name).constData()), 0);
            ASSERT_EQ(
                ::symlink(end.constData(),
                    QFile::encodeName(dir.filePath(QStringLiteral("Middle.csv"))).constData()),
                0);
        }
        expectAskedBeforeReplacing(dir);
    }
}

// A window that the script does not play fails the test with its class, title
// and words, and ends at once: Qt's own question whether to replace a file,
// met by a script of the file dialog alone, and a dialog of another class.
// The question is closed, then the dialog beneath it, which the script is not
// given again.
TEST(ModalDriverTest, AWindowTheScriptDoesNotPlayFailsTheTestWithItsWordsAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeEmptyFile(dir.filePath(QStringLiteral("Lake Erie.csv")));
    QFileDialog saveDialog(nullptr, QStringLiteral("Save Lake Data"), dir.path());
    saveDialog.setOption(QFileDialog::DontUseNativeDialog);
    saveDialog.setAcceptMode(QFileDialog::AcceptSave);
    QDialog otherDialog;
    otherDialog.setWindowTitle(QStringLiteral("Outflow"));
    new QLabel(QStringLiteral("Flow 12 m3/s"), &otherDialog);

    const struct
    {
        QDialog *shown;
        const char *told;
    } cases[] = {
        { &saveDialog,
            "QMessageBox \"Save Lake Data\": \"Lake Erie.csv already exists.\n"
            "Do you want to replace it?\"" },
        { &otherDialog, "QDialog \"Outflow\": \"Flow 12 m3/s\"" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.told);
        int steps = 0;
        int result = -1;
        const auto playThrough = [&] {
            const ModalDriver driver([&](QFileDialog &dialog) {
                if (steps++ > 0)
                    return;
                auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                ASSERT_NE(nameBox, nullptr);
                nameBox->setText(QStringLiteral("Lake Erie.csv"));
                clickSave(dialog);
            });
            result = c.shown->exec();
        };
        EXPECT_NONFATAL_FAILURE(playThrough(), c.told);
        EXPECT_EQ(result, QDialog::Rejected);
        EXPECT_EQ(steps, c.shown == &saveDialog ? 1 : 0);
    }
}

// A named pipe, or a link to one, is refused before any question whether to
// replace it, in words that say what the name is, also where no question is
// asked: the dialog stays open, and a file's name is then taken.
TEST(SaveFileDialogTest, ANameThatIsNoFileIsRefusedBeforeTheReplaceQuestion)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("Pipe.csv"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    ASSERT_EQ(
        ::symlink("Pipe.csv", QFile::encodeName(dir.filePath(QStringLiteral("ToPipe.csv")))), 0);
    const std::string refusal = (pipe
        + "\r\nThis name is a named pipe (FIFO), not a file: nothing was written.\r\n"
          "Choose another file name and try again.")
                                    .toStdString();
    for (const bool overwritePrompt : { true, false }) {
        SCOPED_TRACE(overwritePrompt);
        ScriptedMessages messages;
        platform::SaveFileRequest request = simulationRequest(dir);
        request.overwritePrompt = overwritePrompt;
        const QStringList typed = { pipe, QStringLiteral("ToPipe.csv"), QStringLiteral("Sim1") };
        std::vector<bool> openAfter;
        const ModalDriver driver([&](QFileDialog &dialog) {
            if (openAfter.size() == size_t(typed.size()))
                return;
            auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            nameBox->setText(typed[openAfter.size()]);
            openAfter.push_back(clickSave(dialog));
        });

        const QString chosen = platform::saveFileDialog().askSaveFileName(request);

        EXPECT_EQ(chosen.toStdString(), dir.filePath(QStringLiteral("Sim1.csv")).toStdString());
        EXPECT_EQ(openAfter, (std::vector<bool> { true, true, false }));
        ASSERT_EQ(messages.recorded().size(), 2u);
        for (const ScriptedMessages::Box &box : messages.recorded()) {
            EXPECT_EQ(box.title, "Save Simulation Data");
            EXPECT_EQ(box.text, refusal);
            EXPECT_EQ(box.style, 48);
        }
    }
    struct stat info = {};
    ASSERT_EQ(::lstat(QFile::encodeName(pipe).constData(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// Enter in the real question before a file is replaced answers No, its
// default: the dialog stays open and nothing is chosen.
TEST(SaveFileDialogTest, EnterInTheQuestionBeforeAFileIsReplacedAnswersNo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    makeEmptyFile(dir.filePath(QStringLiteral("Sim1.csv")));

    std::vector<std::string> asked;
    std::vector<bool> openAfter;
    const ModalDriver driver([&](QWidget &top) {
        if (auto *box = qobject_cast<QMessageBox *>(&top)) {
            asked.push_back(box->text().toStdString());
            QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_Return);
            return;
        }
        auto *dialog = qobject_cast<QFileDialog *>(&top);
        if (!dialog)
            return;
        if (openAfter.empty())
            openAfter.push_back(clickSave(*dialog));
        else
            dialog->reject();
    });

    const QString chosen = platform::saveFileDialog().askSaveFileName(simulationRequest(dir));

    EXPECT_EQ(chosen.toStdString(), "");
    EXPECT_EQ(asked,
        (std::vector<std::string> { "Sim1.csv already exists.\nDo you want to replace it?" }));
    EXPECT_EQ(openAfter, (std::vector<bool> { true }));
}

// A new name longer than the file system takes, in bytes: Qt greys Save for
// it with no word where it is as long in characters; here the dialog takes
// it, as it takes one as long in bytes but shorter in characters, and the
// save says that the name is too long.
TEST(SaveFileDialogTest, ANameTooLongIsTakenSoThatTheSaveCanSaySo)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QStringList names = namesOneByteTooLong(dir.path());
    ASSERT_EQ(names.size(), 2);
    const long longest = ::pathconf(QFile::encodeName(dir.path()).constData(), _PC_NAME_MAX);
    for (const QString &name : names) {
        SCOPED_TRACE(name.size());
        ASSERT_EQ(QFile::encodeName(name).size(), longest + 1);
        ScriptedMessages messages;
        bool enabled = false;
        int shows = 0;
        const ModalDriver driver([&](QFileDialog &dialog) {
            if (shows++ > 0) {
                dialog.reject();
                return;
            }
            auto *nameBox = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            ASSERT_NE(nameBox, nullptr);
            nameBox->setText(name);
            auto *buttons = dialog.findChild<QDialogButtonBox *>();
            ASSERT_NE(buttons, nullptr);
            enabled = buttons->button(QDialogButtonBox::Save)->isEnabled();
            if (clickSave(dialog))
                dialog.reject();
        });

        const QString chosen = platform::saveFileDialog().askSaveFileName(simulationRequest(dir));

        EXPECT_TRUE(enabled);
        EXPECT_EQ(chosen.toStdString(), dir.filePath(name).toStdString());
        EXPECT_TRUE(messages.recorded().empty());
    }
}

// The dialog in the windows' face, once the program has set its application
// font: its name box, its folder list, its labels and its buttons.
TEST(SaveFileDialogTest, ShowsInTheWindowsFace)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QFont before = QApplication::font();
    platform::setApplicationFont();
    {
        const std::unique_ptr<QFileDialog> dialog
            = platform::makeSaveFileDialog(simulationRequest(dir));
        dialog->show();
        int shown = 0;
        for (QWidget *part : dialog->findChildren<QWidget *>()) {
            if (!part->isVisible())
                continue;
            SCOPED_TRACE(part->metaObject()->className() + std::string(" ")
                + part->objectName().toStdString());
            EXPECT_EQ(QFontInfo(part->font()).family().toStdString(), "Liberation Sans");
            EXPECT_DOUBLE_EQ(part->font().pointSizeF(), 8.25);
            ++shown;
        }
        EXPECT_GT(shown, 10) << "name box, lists, labels, buttons";
        dialog->reject();
    }
    QApplication::setFont(before);
}

// Qt's dialog writes its history (the folders visited, its view, its side
// bar) in the user's settings file of Qt's as it goes, and reads it back as
// it is made: this one neither writes nor reads it, after a Cancel as after a
// Save. The user's settings are pointed at a folder of the test's first, as
// a HOME of its own would.
TEST(SaveFileDialogTest, KeepsNoHistoryInTheUsersSettings)
{
    QTemporaryDir home;
    QTemporaryDir dir;
    ASSERT_TRUE(home.isValid() && dir.isValid());
    const QString settings = home.filePath(QStringLiteral("QtProject.conf"));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    {
        QSettings earlier(QSettings::UserScope, QStringLiteral("QtProject"));
        earlier.setValue(QStringLiteral("FileDialog/viewMode"), QStringLiteral("List"));
        earlier.sync();
        ASSERT_EQ(earlier.status(), QSettings::NoError);
    }
    const QByteArray earlierSettings = [&] {
        QFile file(settings);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(earlierSettings.isEmpty());
    for (const bool save : { false, true }) {
        SCOPED_TRACE(save ? "Save" : "Cancel");
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
        const std::unique_ptr<QFileDialog> dialog
            = platform::makeSaveFileDialog(simulationRequest(dir));
        EXPECT_EQ(dialog->viewMode(), QFileDialog::Detail) << "the earlier history is not read";
        dialog->show();
        if (save)
            EXPECT_FALSE(clickSave(*dialog));
        else
            dialog->reject();
    }
    QFile file(settings);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().toStdString(), earlierSettings.toStdString());
    EXPECT_EQ(QDir(home.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
        QStringList { QStringLiteral("QtProject.conf") });
}
