#include "platform/PrintSystem.h"

#include "common/FakePrintSystem.h"
#include "common/PrivateCupsServer.h"
#include "common/RunFolder.h"
#include "common/ScriptedServices.h"
#include "platform/Printer.h"
#include "platform/PrinterPainter.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>

namespace {

// A socket of the given type that listens at `path`.
void listenAt(const QString &path, int type, int &listening)
{
    listening = socket(AF_UNIX, type, 0);
    ASSERT_GE(listening, 0) << std::strerror(errno);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    ASSERT_LT(size_t(name.size()), sizeof address.sun_path);
    std::memcpy(address.sun_path, name.constData(), name.size());
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr *>(&address), sizeof address), 0)
        << std::strerror(errno);
    ASSERT_EQ(listen(listening, 64), 0) << std::strerror(errno);
}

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
        // counted without waiting
        ASSERT_NO_FATAL_FAILURE(listenAt(path, SOCK_STREAM | SOCK_NONBLOCK, m_socket));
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

// A print server that answers the first question put to it with `status` and
// nothing else (no default printer, no job), and then reads every request
// and says nothing more.
class FallsSilentServer
{
public:
    explicit FallsSilentServer(quint16 status)
        : m_status(status)
    {
    }
    ~FallsSilentServer()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        for (const auto &[client, _] : m_clients)
            close(client);
        if (m_socket >= 0)
            close(m_socket);
    }
    void listen(const QString &path)
    {
        ASSERT_NO_FATAL_FAILURE(listenAt(path, SOCK_STREAM, m_socket));
        m_thread = std::thread([this] { serve(); });
    }
    int connectionsMade() const { return m_connections; }
    bool answered() const { return m_answered; }

private:
    void serve()
    {
        while (!m_stop) {
            std::vector<pollfd> polled { { m_socket, POLLIN, 0 } };
            for (const auto &[client, _] : m_clients)
                polled.push_back({ client, POLLIN, 0 });
            if (poll(polled.data(), polled.size(), 20) <= 0) // 20 ms: only to see m_stop
                continue;
            if (polled[0].revents & POLLIN) {
                m_clients.emplace(accept(m_socket, nullptr, nullptr), QByteArray());
                ++m_connections;
            }
            for (size_t i = 1; i < polled.size(); ++i) {
                char bytes[4096];
                const ssize_t got
                    = polled[i].revents ? read(polled[i].fd, bytes, sizeof bytes) : -1;
                if (got > 0 && !m_answered)
                    take(polled[i].fd, QByteArray(bytes, got));
            }
        }
    }
    // Collects the first request and answers it once it is whole.
    void take(int client, const QByteArray &bytes)
    {
        QByteArray &request = m_clients[client];
        const bool continued = request.contains("\r\n\r\n");
        request += bytes;
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QByteArray head = request.left(end).toLower();
        if (!continued && head.contains("expect: 100-continue"))
            send(client, "HTTP/1.1 100 Continue\r\n\r\n");
        const qsizetype at = head.indexOf("content-length:");
        const qsizetype length
            = at < 0 ? 0 : head.mid(at + 15).split('\r').front().trimmed().toLongLong();
        const QByteArray body = request.mid(end + 4);
        if (body.size() < std::max<qsizetype>(length, 8))
            return;
        // successful-ok, the request's id, and the two attributes every answer has
        QByteArray answer = QByteArray::fromHex("0200")
            + QByteArray::fromHex(QByteArray::number(m_status, 16).rightJustified(4, '0'))
            + body.mid(4, 4);
        answer += QByteArray::fromHex("0147") + QByteArray::fromHex("0012") + "attributes-charset"
            + QByteArray::fromHex("0005") + "utf-8";
        answer += QByteArray::fromHex("48") + QByteArray::fromHex("001b")
            + "attributes-natural-language" + QByteArray::fromHex("0002") + "en";
        answer += QByteArray::fromHex("03");
        send(client,
            "HTTP/1.1 200 OK\r\nContent-Type: application/ipp\r\nContent-Length: "
                + QByteArray::number(answer.size()) + "\r\n\r\n" + answer);
        m_answered = true;
    }
    static void send(int client, const QByteArray &bytes)
    {
        ASSERT_EQ(write(client, bytes.constData(), bytes.size()), bytes.size());
    }

    quint16 m_status;
    int m_socket = -1;
    std::map<int, QByteArray> m_clients; // what each has sent, until the answer
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<bool> m_answered = false;
    std::atomic<int> m_connections = 0;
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
        using Kind = platform::PrinterPaper::Kind;
        EXPECT_EQ(system.openPrinter("Elsewhere").kind, Kind::Gone) << "never another printer's";
        ASSERT_EQ(system.openPrinter("Office").kind, Kind::Found);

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
    if (!PrivateCupsServer::cannotPrint().isEmpty())
        GTEST_SKIP() << PrivateCupsServer::cannotPrint().toStdString();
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
    const QByteArray printed = cups.printed("Lab");
    EXPECT_TRUE(printed.startsWith("%PDF-"));
    EXPECT_TRUE(printed.trimmed().endsWith("%%EOF")) << "the job arrived whole";
    EXPECT_TRUE(cups.printed("Office").isEmpty());

    // The printer's own paper: A4 with the margins of its driver (in points).
    const platform::PrinterPaper paper = platform::cupsPrintSystem().openPrinter("Lab");
    ASSERT_EQ(paper.kind, platform::PrinterPaper::Kind::Found);
    ASSERT_TRUE(paper.setup);
    EXPECT_EQ(paper.setup->layout.pageSize().id(), QPageSize::A4);
    const QMarginsF margins = paper.setup->layout.margins(QPageLayout::Point);
    EXPECT_NEAR(margins.left(), 18, 0.1);
    EXPECT_NEAR(margins.top(), 36, 0.1);
    EXPECT_NEAR(margins.right(), 18, 0.1);
    EXPECT_NEAR(margins.bottom(), 36, 0.1);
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
    EXPECT_FALSE(list.answered());
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(stalled.connectionsMade(), 1);
    EXPECT_EQ(platform::cupsPrintSystem().openPrinter("Lab").kind,
        platform::PrinterPaper::Kind::Trouble);
    EXPECT_EQ(stalled.connectionsMade(), 1) << "the printer's paper on a connection of our own";

    ScriptedSaveDialog saveDialog;
    saveDialog.answerNext(dir.filePath("notes.pdf"));
    platform::PainterPrinter pdf(platform::pdfPrinterName(), nullptr);
    pdf.printLine({ { 0, "Lake Report" } });
    EXPECT_TRUE(pdf.endDoc());
    EXPECT_EQ(stalled.connectionsMade(), 0);
}

// What follows the first answer waits on our connection, within the bound: a
// list cut short is no answer, and a job is not told as for a removed printer
// when the server said "not found" and then nothing to the question whether
// the printer is there.
TEST_F(PrintSystemTest, AServerSilentAfterItsFirstAnswerIsGivenUp)
{
    using Kind = platform::JobAnswer::Kind;
    platform::PrintSystem &system = platform::cupsPrintSystem();
    struct Case
    {
        const char *what;
        quint16 firstAnswer; // the IPP status of the one answer
        std::function<void()> ask;
    };
    const Case cases[] = {
        { "the listing", 0x0000,
            [&] {
                const platform::PrinterList list = system.listPrinters();
                EXPECT_FALSE(list.answered());
                EXPECT_TRUE(list.names.isEmpty());
            } },
        { "a job for a printer not found", 0x0406,
            [&] {
                const platform::JobAnswer answer = system.submitJob("Lab", "%PDF-1.4 a job", "T");
                EXPECT_EQ(answer.kind, Kind::Trouble);
                EXPECT_EQ(answer.trouble, platform::ServerTrouble::Silent);
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir(runFolderTemplate("silent-server"));
        FallsSilentServer server(c.firstAnswer);
        ASSERT_NO_FATAL_FAILURE(server.listen(dir.filePath("falls-silent.sock")));
        ConfiguredServer configured(dir.filePath("falls-silent.sock"));
        c.ask();
        EXPECT_TRUE(server.answered());
    }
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
    EXPECT_EQ(answer.kind, platform::JobAnswer::Kind::Trouble);
    EXPECT_EQ(answer.trouble, platform::ServerTrouble::Silent);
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
    EXPECT_FALSE(system.listPrinters().answered());
    ASSERT_TRUE(QFile::remove(address));
    ASSERT_TRUE(QFile::link(cups.socketPath(), address));
    const platform::PrinterList list = system.listPrinters();
    EXPECT_TRUE(list.answered());
    EXPECT_EQ(list.names, QStringList({ "Lab" }));
}
