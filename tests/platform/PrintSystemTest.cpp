#include "platform/PrintSystem.h"

#include "common/FakePrintSystem.h"
#include "common/PrivateCupsServer.h"
#include "common/ScriptedServices.h"
#include "platform/Printer.h"
#include "platform/PrinterPainter.h"

#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

// A print server that takes connections and never answers, as one stopped
// by a signal does: its socket listens, and nothing reads it.
class SilentServer
{
public:
    ~SilentServer()
    {
        if (m_socket >= 0)
            close(m_socket);
    }
    void listen(const QString &path)
    {
        m_socket = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0); // counted without waiting
        ASSERT_GE(m_socket, 0) << std::strerror(errno);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
        std::memcpy(address.sun_path, name.constData(), name.size());
        ASSERT_EQ(bind(m_socket, reinterpret_cast<sockaddr *>(&address), sizeof address), 0)
            << std::strerror(errno);
        ASSERT_EQ(::listen(m_socket, 64), 0) << std::strerror(errno);
    }
    // The connections made to it since the last call.
    int connectionsMade()
    {
        int count = 0;
        for (int taken; (taken = accept(m_socket, nullptr, nullptr)) >= 0;) {
            close(taken);
            ++count;
        }
        return count;
    }

private:
    int m_socket = -1;
};

class PrintSystemTest : public testing::Test
{
protected:
    void TearDown() override { platform::setCurrentPrinterName(QString()); }

    // The words of the code above, distinct so that a swap shows.
    static platform::MissingPrinterTexts missingTexts()
    {
        return { "No printer %1 here; choose another.", "No answer, so %1 is out of reach." };
    }

    // What an administrator does to the server under test.
    struct Administration
    {
        std::function<void(const QString &)> remove;
        std::function<void(const QString &)> rejectJobs;
    };
    struct Run
    {
        bool printed = false;
        std::string told; // the message box, if one was shown
    };

    // One print run on the chosen printer, the server changed between the
    // check of the printer and the job when `meanwhile` says so.
    Run printOn(const QString &printer, const std::function<void()> &meanwhile = {})
    {
        messages.clear();
        platform::setCurrentPrinterName(printer);
        Run run;
        if (platform::startPrintRun(missingTexts())) {
            platform::Printer &device = platform::currentPrinter(); // as the confirmation does
            if (meanwhile)
                meanwhile();
            device.printLine({ { 0, "Lake Report" } });
            run.printed = platform::endPrintJob(device, missingTexts());
        }
        if (!messages.recorded().empty())
            run.told = messages.recorded().back().text;
        return run;
    }

    // What users meet on a server with the printers "Lab" and "Office".
    void runTheUsersPrints(platform::PrintSystem &system, const Administration &admin)
    {
        platform::lookUpPrinters();
        EXPECT_EQ(platform::printerNames(), QStringList({ "Lab", "Office", "PDF file" }));
        EXPECT_EQ(platform::currentPrinterName(), "Lab");
        EXPECT_FALSE(system.openPrinter("Elsewhere")) << "never another printer's paper";
        ASSERT_TRUE(system.openPrinter("Office"));

        struct Expected
        {
            const char *what;
            bool printed;
            std::string told;
        };
        const std::string officeGone
            = "Printing on Office did not succeed.\r\nNo printer Office here; choose another.";
        const Expected expected[] = {
            { "a job that prints", true, "" },
            { "a printer removed after its confirmation", false, officeGone },
            { "a job the printer refuses", false,
                "Printing on Lab did not succeed.\r\nDestination \"Lab\" is not accepting jobs." },
            { "the removed printer at the next run", false, officeGone },
        };
        const Run runs[] = {
            printOn("Lab"),
            printOn("Office", [&] { admin.remove("Office"); }),
            printOn("Lab", [&] { admin.rejectJobs("Lab"); }),
            printOn("Office"),
        };
        for (size_t i = 0; i < std::size(expected); ++i) {
            SCOPED_TRACE(expected[i].what);
            EXPECT_EQ(runs[i].printed, expected[i].printed);
            EXPECT_EQ(runs[i].told, expected[i].told);
        }
    }

    ScriptedMessages messages;
};

// Tests against a print server of their own, where cupsd is installed.
class OwnCupsServerTest : public PrintSystemTest
{
protected:
    void SetUp() override
    {
        if (!PrivateCupsServer::notInstalled().isEmpty())
            GTEST_SKIP() << PrivateCupsServer::notInstalled().toStdString()
                         << "; the real print server's answers are not checked";
    }
};
}

TEST_F(PrintSystemTest, TheFakeAnswersAsTheSystemsServer)
{
    FakePrintSystem server({ "Lab", "Office" });
    runTheUsersPrints(server,
        { [&](const QString &name) { server.remove(name); },
            [&](const QString &name) { server.rejectJobs(name); } });
    ASSERT_EQ(server.jobs().size(), 1u);
    EXPECT_EQ(server.jobs()[0].printer, "Lab");
    EXPECT_TRUE(server.jobs()[0].pdf.startsWith("%PDF-"));
}

TEST_F(OwnCupsServerTest, TheSystemsServerAnswersAsTheFake)
{
    std::optional<PrivateCupsServer> server;
    PrivateCupsServer &cups = server.emplace();
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Lab")) << cups.lastError().toStdString();
    ASSERT_TRUE(cups.addPrinter("Office")) << cups.lastError().toStdString();
    cups.configure();
    platform::installPrintSystem(nullptr);
    runTheUsersPrints(platform::cupsPrintSystem(),
        { [&](const QString &name) {
             EXPECT_TRUE(cups.removePrinter(name)) << cups.lastError().toStdString();
         },
            [&](const QString &name) {
                EXPECT_TRUE(cups.rejectJobs(name)) << cups.lastError().toStdString();
            } });
    EXPECT_TRUE(cups.printed("Lab").startsWith("%PDF-"));
    EXPECT_TRUE(cups.printed("Office").isEmpty());
    server.reset();
    platform::lookUpPrinters(); // nothing of this server stays for later tests
    EXPECT_FALSE(platform::printerNames().contains("Lab"));
}

// Without a short question first, one listing waits out libcups's own 60 s
// timeout twice; and a PDF file printed after it asks the server nothing.
TEST_F(PrintSystemTest, ASilentServerIsAskedOneQuestionALookUp)
{
    QTemporaryDir dir(runFolderTemplate("silent-server"));
    SilentServer stalled;
    ASSERT_NO_FATAL_FAILURE(stalled.listen(dir.filePath("silent.sock")));
    ConfiguredServer configured(dir.filePath("silent.sock"));
    const platform::PrinterList list = platform::cupsPrintSystem().listPrinters();
    EXPECT_FALSE(list.answered);
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(stalled.connectionsMade(), 1);

    ScriptedSaveDialog saveDialog;
    saveDialog.answerNext(dir.filePath("notes.pdf"));
    platform::PainterPrinter pdf(platform::pdfPrinterName(), nullptr);
    pdf.printLine({ { 0, "Lake Report" } });
    EXPECT_TRUE(pdf.endDoc());
    EXPECT_EQ(stalled.connectionsMade(), 0);
}

// A job handed to a server that takes it and then says nothing is given up
// after the bound, and told as refused.
TEST_F(PrintSystemTest, AJobForASilentServerIsGivenUp)
{
    QTemporaryDir dir(runFolderTemplate("silent-server"));
    SilentServer stalled;
    ASSERT_NO_FATAL_FAILURE(stalled.listen(dir.filePath("silent.sock")));
    ConfiguredServer configured(dir.filePath("silent.sock"));
    const platform::JobAnswer answer
        = platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report");
    EXPECT_EQ(answer.kind, platform::JobAnswer::Kind::Refused);
    EXPECT_EQ(answer.reason, "The print server did not answer within 5 seconds.");
    EXPECT_GE(stalled.connectionsMade(), 1);
}

TEST_F(OwnCupsServerTest, TheConfiguredServerIsAskedAgainAfterItWasSilent)
{
    PrivateCupsServer cups;
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Lab")) << cups.lastError().toStdString();
    QTemporaryDir dir(runFolderTemplate("silent-server"));
    SilentServer stalled;
    ASSERT_NO_FATAL_FAILURE(stalled.listen(dir.filePath("silent.sock")));
    // one configured address, silent first and answering later
    const QString address = dir.filePath("server.sock");
    ASSERT_TRUE(QFile::link(dir.filePath("silent.sock"), address));
    ConfiguredServer configured(address);

    platform::PrintSystem &system = platform::cupsPrintSystem();
    EXPECT_FALSE(system.listPrinters().answered);
    ASSERT_TRUE(QFile::remove(address));
    ASSERT_TRUE(QFile::link(cups.socketPath(), address));
    const platform::PrinterList list = system.listPrinters();
    EXPECT_TRUE(list.answered);
    EXPECT_EQ(list.names, QStringList({ "Lab" }));
}
