#include "common/UserInput.h"
#include "platform/files/SaveFileDialog.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Messages.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleHints>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

void settle()
{
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

// OK of a message box, Save of a file dialog.
QPushButton *acceptButton(QWidget &prompt)
{
    if (auto *box = qobject_cast<QMessageBox *>(&prompt))
        return qobject_cast<QPushButton *>(box->button(QMessageBox::Ok));
    auto *buttons = prompt.findChild<QDialogButtonBox *>();
    for (QAbstractButton *button : buttons ? buttons->buttons() : QList<QAbstractButton *>()) {
        if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole)
            return qobject_cast<QPushButton *>(button);
    }
    return nullptr;
}

// A part of the prompt that a click does not close it by: the text of a box,
// the name field of a file dialog.
QWidget *body(QWidget &prompt)
{
    if (qobject_cast<QMessageBox *>(&prompt))
        return prompt.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    return prompt.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
}

enum class Close { ClickThenSameSpot, ClickThenElsewhere, KeyAfterAClick };

class PromptServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        owner.setWindowFlags(Qt::Window);
        owner.resize(640, 480);
        owner.show();
        owner.activateWindow();
        settle();
        // before a prompt's timer is armed: a look-up lets the timers run
        platform::lookUpPrinters();
    }

    // What a user does in the prompt once it is up, from a timer, as exec() waits.
    void playOnce(Close close, const QString &fileName)
    {
        QTimer::singleShot(0, [=, this] {
            QWidget *prompt = QApplication::activeModalWidget();
            ASSERT_NE(prompt, nullptr);
            playIn(*prompt, close, fileName);
            if (prompt->isVisible()) // a failed step leaves no test waiting
                prompt->close();
        });
    }

    void playIn(QWidget &prompt, Close close, const QString &fileName)
    {
        prompt.setWindowState(Qt::WindowMinimized);
        settle();
        EXPECT_FALSE(prompt.isMinimized());
        EXPECT_TRUE(prompt.isVisible());
        EXPECT_EQ(QApplication::activeWindow(), &prompt);
        if (auto *name = prompt.findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(fileName);
        QWidget *clicked = close == Close::KeyAfterAClick ? body(prompt) : acceptButton(prompt);
        ASSERT_NE(clicked, nullptr);
        m_clickedAt = middleOnScreen(clicked);
        sendMouse(clicked, QEvent::MouseButtonPress, m_clickedAt, m_time);
        sendMouse(clicked, QEvent::MouseButtonRelease, m_clickedAt, m_time + 60);
        if (close == Close::KeyAfterAClick)
            pressKey(clicked, Qt::Key_Return);
    }

    // What of a second click on the owner reaches it, 150 ms after the prompt's last click.
    std::vector<QEvent::Type> secondClick(Close close)
    {
        const int distance = QGuiApplication::styleHints()->mouseDoubleClickDistance();
        const QPointF at
            = m_clickedAt + QPointF(close == Close::ClickThenElsewhere ? distance + 1 : 0, 0);
        owner.seen.clear();
        sendMouse(&owner, QEvent::MouseButtonPress, at, m_time + 150);
        sendMouse(&owner, QEvent::MouseButtonRelease, at, m_time + 210);
        return owner.seen;
    }

    QString pathOf(const char *name) const { return m_folder.filePath(QString::fromLatin1(name)); }

    MouseLog owner;
    quint64 m_time = 1'000'000;

private:
    QTemporaryDir m_folder;
    QPointF m_clickedAt;
};

}

// The message box, the save dialog and the PDF file dialog as the program
// shows them: minimised, each comes back; once closed, the owner is active
// again, and only the rest of a double-click on its button is held.
TEST_F(PromptServicesTest, RealPromptsComeBackGiveTheActivationBackAndHoldOnlyTheRestOfAClick)
{
    struct Prompt
    {
        const char *what;
        std::function<void(const QString &file)> open;
        bool writesTheFile;
    };
    const Prompt prompts[] = {
        { "message box",
            [](const QString &) {
                platform::messages().show("Title", "Text", platform::ExclamationOkStyle);
            },
            false },
        { "save dialog",
            [](const QString &file) {
                platform::SaveFileRequest request;
                request.title = QStringLiteral("Save");
                request.filter = QStringLiteral("Comma Separated Value (*.csv)|*.csv");
                request.initialFolder = QFileInfo(file).path();
                EXPECT_EQ(platform::saveFileDialog().askSaveFileName(request), file);
            },
            false },
        { "PDF file dialog",
            [](const QString &) {
                platform::setCurrentPrinterName(platform::pdfPrinterName());
                platform::Printer &printer = platform::currentPrinter();
                printer.printLine({ { 0, QStringLiteral("Lake") } });
                EXPECT_TRUE(printer.endDoc()) << printer.errorText().toStdString();
            },
            true },
    };
    struct Way
    {
        const char *what;
        Close close;
        std::vector<QEvent::Type> reachesTheOwner;
    };
    // Qt's widgets get the double-click in place of the second press
    const std::vector<QEvent::Type> click { QEvent::MouseButtonPress, QEvent::MouseButtonRelease };
    const std::vector<QEvent::Type> doubleClick { QEvent::MouseButtonDblClick,
        QEvent::MouseButtonRelease };
    const Way ways[] = {
        { "closed by a click, a second press on its spot", Close::ClickThenSameSpot, {} },
        { "closed by a click, a second press elsewhere", Close::ClickThenElsewhere, click },
        { "closed by Enter after a click", Close::KeyAfterAClick, doubleClick },
    };
    int files = 0;
    for (const Prompt &p : prompts) {
        for (const Way &w : ways) {
            SCOPED_TRACE(testing::Message() << p.what << ", " << w.what);
            m_time += 10'000;
            const QString file = pathOf("out") + QString::number(++files)
                + (p.writesTheFile ? QStringLiteral(".pdf") : QStringLiteral(".csv"));
            playOnce(w.close, file);
            p.open(file);
            settle();
            EXPECT_EQ(QApplication::activeWindow(), &owner);
            EXPECT_EQ(secondClick(w.close), w.reachesTheOwner);
            EXPECT_EQ(QFileInfo(file).size() > 0, p.writesTheFile);
        }
    }
}
