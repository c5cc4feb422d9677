#include "platform/SaveFileDialog.h"
#include "common/ScriptedServices.h"
#include "platform/Messages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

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
    QFile notes(dir.filePath(QStringLiteral("notes.csv")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();
    ScriptedMessages messages;
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save Simulation Data");
    request.filter = QStringLiteral("Comma Separated Value (*.csv)|*.csv");
    request.defaultExtension = QStringLiteral("csv");
    request.initialFolder = dir.path();
    request.fileName = QStringLiteral("Sim1");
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
    size_t step = 0;
    QTimer driver;
    QObject::connect(&driver, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || step == std::size(steps))
            return;
        auto *nameBox = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(nameBox, nullptr);
        nameBox->setText(steps[step].typed);
        auto *buttons = dialog->findChild<QDialogButtonBox *>();
        ASSERT_NE(buttons, nullptr);
        buttons->button(QDialogButtonBox::Save)->click();
        openAfter.push_back(dialog->isVisible());
        ++step;
    });
    driver.start(20);
    QTimer::singleShot(20000, [] {
        if (QWidget *open = QApplication::activeModalWidget())
            open->close(); // a dialog the script could not end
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
// Without the overwrite prompt nothing is asked.
TEST(SaveFileDialogTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile old(dir.filePath(QStringLiteral("Sim1.csv")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();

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
        platform::SaveFileRequest request;
        request.title = QStringLiteral("Save Simulation Data");
        request.filter = QStringLiteral("Comma Separated Value (*.csv)|*.csv");
        request.defaultExtension = QStringLiteral("csv");
        request.initialFolder = dir.path();
        request.fileName = QStringLiteral("Sim1");
        request.overwritePrompt = c.overwritePrompt;

        std::vector<bool> openAfter;
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            if (!dialog || openAfter.size() == c.openAfter.size())
                return;
            auto *buttons = dialog->findChild<QDialogButtonBox *>();
            ASSERT_NE(buttons, nullptr);
            buttons->button(QDialogButtonBox::Save)->click();
            openAfter.push_back(dialog->isVisible());
        });
        driver.start(20);
        QTimer::singleShot(20000, [] {
            if (QWidget *open = QApplication::activeModalWidget())
                open->close(); // a dialog the script could not end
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
