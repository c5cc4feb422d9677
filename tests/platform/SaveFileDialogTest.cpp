#include "platform/SaveFileDialog.h"

#include <QEventLoop>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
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
    QEventLoop listed;
    QObject::connect(model, &QFileSystemModel::directoryLoaded, &listed, &QEventLoop::quit);
    QTimer::singleShot(10000, &listed, &QEventLoop::quit);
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
