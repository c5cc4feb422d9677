#include "platform/printing/PrintSystem.h"

#include "common/FakeIppServer.h"
#include "common/FakePrintSystem.h"
#include "common/PrivateCupsServer.h"
#include "common/Probe.h"
#include "common/RunFolder.h"
#include "common/ScriptedServices.h"
#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/WaitCursor.h"
#include "platform/windows/WaitOffGuiThread.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPageLayout>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTranslator>

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Reply = FakeIppServer::Reply;
using Trouble = platform::ServerTrouble;

using enum FakeIppServer::Operation;

// Generous, so that a loaded machine passes, yet libcups's own waits (60 s a
// request, 30 s a reconnect, the 30 s of a slow name server) fail it.
constexpr qint64 BoundMilliseconds = 20000;

const char *troubleName(Trouble trouble)
{
    switch (trouble) {
    case Trouble::None:
        return "none";
    case Trouble::Silent:
        return "silent";
    case Trouble::Unreachable:
        return "unreachable";
    case Trouble::Refused:
        return "refused";
    }
    return "?";
}

// A printer's own paper as the program lays it out: the page size and its
// margins in points.
void expectPaper(
    const platform::PrinterPaper &paper, QPageSize::PageSizeId size, const QMarginsF &margins)
{
    ASSERT_EQ(paper.kind, platform::PrinterPaper::Kind::Found);
    ASSERT_TRUE(paper.measures);
    const QPageLayout layout = platform::pageSetupOf(*paper.measures).layout;
    EXPECT_EQ(layout.pageSize().id(), size);
    const QMarginsF laidOut = layout.margins(QPageLayout::Point);
    EXPECT_NEAR(laidOut.left(), margins.left(), 0.1);
    EXPECT_NEAR(laidOut.top(), margins.top(), 0.1);
    EXPECT_NEAR(laidOut.right(), margins.right(), 0.1);
    EXPECT_NEAR(laidOut.bottom(), margins.bottom(), 0.1);
}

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
        return { "No printer %1 here; choose another.", "No answer, so %1 is out of reach.",
            "No server to reach %1 on.", "The server keeps %1 to itself." };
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
    const PatientPrintServer patient;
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
    ASSERT_NO_FATAL_FAILURE(expectPaper(
        platform::cupsPrintSystem().openPrinter("Lab"), QPageSize::A4, QMarginsF(18, 36, 18, 36)));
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
    QElapsedTimer taken;
    taken.start();
    const platform::PrinterList list = platform::cupsPrintSystem().listPrinters();
    EXPECT_LT(taken.elapsed(), BoundMilliseconds);
    EXPECT_EQ(list.trouble, Trouble::Silent);
    EXPECT_FALSE(list.answered());
    EXPECT_TRUE(list.names.isEmpty());
    EXPECT_EQ(stalled.connectionsMade(), 1);
    taken.start();
    EXPECT_EQ(
        platform::cupsPrintSystem().openPrinter("Lab").kind, platform::PrinterPaper::Kind::Trouble);
    EXPECT_LT(taken.elapsed(), BoundMilliseconds);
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
        QElapsedTimer taken;
        taken.start();
        c.ask();
        EXPECT_LT(taken.elapsed(), BoundMilliseconds);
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
    QElapsedTimer taken;
    taken.start();
    const platform::JobAnswer answer
        = platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report");
    EXPECT_LT(taken.elapsed(), BoundMilliseconds);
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
    const PatientPrintServer patient;
    const platform::PrinterList list = system.listPrinters();
    EXPECT_TRUE(list.answered());
    EXPECT_EQ(list.names, QStringList({ "Lab" }));
}

namespace {

struct Step
{
    int operation;
    Reply reply;
    int status = 0;
};

// A fake server on a socket of the test's own, answering as told.
struct OwnFake
{
    QTemporaryDir dir { runFolderTemplate("fake-server") };
    FakeIppServer server;
    std::optional<ConfiguredServer> configured;

    enum class At { Socket, Loopback, Nowhere };
    explicit OwnFake(const std::vector<Step> &steps, At at = At::Socket)
    {
        for (const Step &step : steps)
            server.reply(step.operation, step.reply, step.status);
        QString address = dir.filePath("fake.sock");
        if (at == At::Socket) {
            EXPECT_TRUE(server.listenAt(address));
        }
        if (at == At::Loopback) {
            const quint16 port = server.listenOnLoopback();
            EXPECT_NE(port, 0);
            address = QStringLiteral("127.0.0.1:%1").arg(port);
        }
        configured.emplace(address);
    }
    // The requests of an operation that came, in order.
    std::vector<FakeIppServer::Request> seen(int operation) const
    {
        std::vector<FakeIppServer::Request> found;
        for (const FakeIppServer::Request &request : server.requests()) {
            if (request.operation == operation)
                found.push_back(request);
        }
        return found;
    }
};

std::string printerUri(const FakeIppServer::Request &request)
{
    const auto found = request.attributes.find("printer-uri");
    return found == request.attributes.end() ? std::string() : found->second;
}

std::string holdAsked(const FakeIppServer::Request &request)
{
    const auto found = request.attributes.find("job-hold-until");
    return found == request.attributes.end() ? std::string() : found->second;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Whether every cancel under way has ended, each with its last try: a cancel
// is under way from before the job's answer comes.
bool cancelsEnded()
{
    for (const auto until = std::chrono::steady_clock::now() + 20s;
         !platform::jobsBeingCancelled().isEmpty();) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        std::this_thread::sleep_for(10ms);
    }
    return true;
}

// The program's bound while it lives.
class AnswerTime
{
public:
    explicit AnswerTime(std::chrono::milliseconds allowed)
    {
        platform::setPrintServerAnswerTime(allowed);
    }
    ~AnswerTime() { platform::setPrintServerAnswerTime({}); }
    AnswerTime(const AnswerTime &) = delete;
    AnswerTime &operator=(const AnswerTime &) = delete;
};

// What a held job given up on is told with, by its name.
std::string heldJobWords(const std::string &job)
{
    return "The job " + job
        + " stays held on the print server, where it does not print unless someone releases "
          "it. TARNO takes it off the queue once the server answers again, while TARNO is "
          "running; should \"lpstat -o\" still list it, cancel it with \"cancel "
        + job + "\".";
}

const char *const MayStillPrint
    = "The print server took the document for Lab, but did not answer within 5 seconds when it "
      "was asked to print it: it may still print. Please look at the printer's queue before "
      "printing again.";

}

// What the server answers is told as it came: a password asked for or a
// program forbidden is a refusal (of the list as of a job, never an empty
// list), a server gone is out of reach, and a job whose document got no
// answer, lost its connection, or was answered with an error in a plain
// HTTP 200, is no job: held from the start, it is cancelled on the server's
// printer (the instance's), on a connection of its own, never released, and
// not taken as printed.
TEST_F(PrintSystemTest, WhatTheServerAnswersIsTold)
{
    platform::PrintSystem &system = platform::cupsPrintSystem();
    struct Case
    {
        const char *what;
        std::vector<Step> steps;
        bool job; // else the list
        Trouble expected;
        bool cancelled = false; // the job was created, then cancelled
        OwnFake::At at = OwnFake::At::Socket;
        platform::JobAnswer::Kind kind = platform::JobAnswer::Kind::Trouble;
    };
    const Reply Answer = Reply::Answer;
    const std::vector<Case> cases = {
        { "a list that asks for a password once it is read",
            { { CupsGetDefault, Reply::Unauthorized } }, false, Trouble::Refused },
        { "a job that asks for a password once it is read", { { CreateJob, Reply::Unauthorized } },
            true, Trouble::Refused },
        { "a forbidden list", { { CupsGetDefault, Reply::Forbidden } }, false, Trouble::Refused },
        { "a list forbidden after the default",
            { { CupsGetDefault, Answer, 0x0406 }, { CupsGetPrinters, Reply::Forbidden } }, false,
            Trouble::Refused },
        { "a forbidden job", { { CreateJob, Reply::Forbidden } }, true, Trouble::Refused },
        { "no server", {}, false, Trouble::Unreachable, false, OwnFake::At::Nowhere },
        { "no server for a job", {}, true, Trouble::Unreachable, false, OwnFake::At::Nowhere },
        { "a server killed during the list", { { CupsGetDefault, Reply::Drop } }, false,
            Trouble::Unreachable },
        { "a document never answered", { { SendDocument, Reply::Silent } }, true, Trouble::Silent,
            true },
        { "a document whose server was killed", { { SendDocument, Reply::Drop } }, true,
            Trouble::Unreachable, true },
        { "a document answered with an error status", { { SendDocument, Answer, 0x040A } }, true,
            Trouble::None, true, OwnFake::At::Socket, platform::JobAnswer::Kind::Refused },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnFake fake(c.steps, c.at);
        auto ask = [&] {
            if (!c.job)
                return system.listPrinters().trouble;
            const platform::JobAnswer answer
                = system.submitJob("Lab/duplex", "%PDF-1.4 a job", "TARNO Report");
            EXPECT_EQ(int(answer.kind), int(c.kind));
            return answer.trouble;
        };
        QElapsedTimer taken;
        taken.start();
        EXPECT_EQ(troubleName(ask()), std::string(troubleName(c.expected)));
        EXPECT_LT(taken.elapsed(), BoundMilliseconds);
        if (!c.cancelled)
            continue;
        ASSERT_TRUE(fake.server.waitFor(CancelJob, 20s)) << "the job was not cancelled";
        const FakeIppServer::Request cancel = fake.seen(CancelJob).front();
        EXPECT_EQ(cancel.attributes.at("job-id"), std::to_string(FakeIppServer::FakeJobId));
        EXPECT_TRUE(endsWith(printerUri(cancel), "/printers/Lab")) << printerUri(cancel);
        ASSERT_EQ(fake.seen(CreateJob).size(), 1u);
        EXPECT_TRUE(endsWith(printerUri(fake.seen(CreateJob).front()), "/printers/Lab"));
        EXPECT_EQ(holdAsked(fake.seen(CreateJob).front()), "indefinite");
        EXPECT_TRUE(fake.seen(ReleaseJob).empty()) << "released";
        EXPECT_GT(cancel.connection, fake.seen(CreateJob).front().connection)
            << "on a connection of its own";
    }
}

// A job is created held and let go (on its connection) only once its
// document was answered; a server that will not hold it, whether it says so,
// ignores the hold silently or refuses the job for it, is given no document;
// a release refused leaves the job held, and one left unanswered may have
// been done.
TEST_F(PrintSystemTest, AJobIsLetGoOnlyOnceItsDocumentWasAnswered)
{
    using Kind = platform::JobAnswer::Kind;
    struct Case
    {
        const char *what;
        std::vector<Step> steps;
        Kind kind;
        bool documentSent;
        bool released; // asked to be
        bool cancelled;
    };
    const Case cases[] = {
        { "a job that prints", {}, Kind::Taken, true, true, false },
        { "a server that ignores the hold and says so",
            { { CreateJob, Reply::WithoutHold, 0x0001 } }, Kind::NotHeld, false, false, true },
        { "a server that ignores the hold silently", { { CreateJob, Reply::WithoutHold, 0 } },
            Kind::NotHeld, false, false, true },
        { "a server that refuses the job for its hold",
            { { CreateJob, Reply::WithoutHold, 0x040B } }, Kind::NotHeld, false, false, false },
        { "a release refused", { { ReleaseJob, Reply::Answer, 0x0404 } }, Kind::Refused, true, true,
            true },
        { "a release never answered", { { ReleaseJob, Reply::Silent } }, Kind::Unconfirmed, true,
            true, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnFake fake(c.steps);
        QElapsedTimer taken;
        taken.start();
        const platform::JobAnswer answer
            = platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report");
        EXPECT_LT(taken.elapsed(), BoundMilliseconds);
        EXPECT_EQ(int(answer.kind), int(c.kind));
        ASSERT_EQ(fake.seen(CreateJob).size(), 1u);
        EXPECT_EQ(holdAsked(fake.seen(CreateJob).front()), "indefinite");
        EXPECT_EQ(fake.seen(SendDocument).size(), c.documentSent ? 1u : 0u);
        const std::vector<FakeIppServer::Request> released = fake.seen(ReleaseJob);
        EXPECT_EQ(released.size(), c.released ? 1u : 0u);
        if (c.released && !released.empty() && !fake.seen(SendDocument).empty()) {
            EXPECT_EQ(
                released[0].attributes.at("job-id"), std::to_string(FakeIppServer::FakeJobId));
            EXPECT_EQ(released[0].connection, fake.seen(SendDocument).front().connection);
        }
        // a cancel goes at once, on a thread of its own, and ends with its answer
        ASSERT_TRUE(cancelsEnded()) << "a cancel still under way";
        EXPECT_EQ(fake.seen(CancelJob).size(), c.cancelled ? 1u : 0u);
    }
}

// What the user is told: a server that will not hold a job is named before
// anything prints; a job let go with no answer to that may still print, and
// is told so, as printed, so that it is not printed twice, also where the
// windows gave up on the release (libcups reconnecting for it, past their
// bound); a job held and given up on is named, so that it can be found and
// cancelled should the program's cancel never reach the server.
TEST_F(PrintSystemTest, AHoldOrAReleaseThatFailedIsTold)
{
    struct Case
    {
        const char *what;
        Step step;
        bool printed;
        std::string told;
        OwnFake::At at = OwnFake::At::Socket;
    };
    const Case cases[] = {
        { "a server that will not hold it", { CreateJob, Reply::WithoutHold, 0 }, false,
            "Printing on Lab did not succeed.\r\nThe print server will not hold a job for Lab "
            "until TARNO has its answer, so nothing was sent to Lab: a job answered too late "
            "could otherwise still print after TARNO had said that it did not." },
        { "a release never answered", { ReleaseJob, Reply::Silent }, true, MayStillPrint },
        { "a document never answered", { SendDocument, Reply::Silent }, false,
            "Printing on Lab did not succeed.\r\nThe print server did not answer within 5 "
            "seconds.\r\n"
                + heldJobWords("Lab-4711") },
        // last: libcups waits 30 s for its reconnect, past the end of the test
        { "a release whose reconnect outlasts the windows", { ReleaseJob, Reply::UpgradeRequired },
            true, MayStillPrint, OwnFake::At::Loopback },
    };
    platform::installPrintSystem(nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        OwnFake fake({ c.step }, c.at);
        fake.server.addPrinter("Lab", "Room 12");
        const Run run = printOn("Lab");
        EXPECT_EQ(run.printed, c.printed);
        EXPECT_EQ(run.told, c.told);
        EXPECT_TRUE(cancelsEnded()) << "a cancel still under way";
    }
    platform::installPrintSystem(nullptr);
}

// The windows that give up on a job, with no answer of its own (its thread
// held up past their bound), name the job that the server made meanwhile:
// it is held, and cancelled.
TEST_F(PrintSystemTest, AJobGivenUpOnIsNamed)
{
    OwnFake fake({ { SendDocument, Reply::Silent } });
    struct Shared
    {
        std::mutex mutex;
        std::condition_variable opened;
        bool open = false;
    };
    const auto shared = std::make_shared<Shared>();
    const platform::JobAnswer answer = platform::askPrintServer<platform::JobAnswer>([shared] {
        const platform::JobAnswer own
            = platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report");
        std::unique_lock lock(shared->mutex);
        shared->opened.wait_for(lock, 20s, [&] { return shared->open; }); // held up
        return own;
    });
    {
        const std::lock_guard lock(shared->mutex);
        shared->open = true;
        shared->opened.notify_all();
    }
    EXPECT_EQ(int(answer.kind), int(platform::JobAnswer::Kind::Trouble));
    EXPECT_EQ(troubleName(answer.trouble), std::string("silent"));
    EXPECT_EQ(answer.heldJob, "Lab-4711");
    EXPECT_TRUE(cancelsEnded());
    ASSERT_EQ(fake.seen(CancelJob).size(), 1u);
    EXPECT_EQ(fake.seen(CancelJob).front().attributes.at("job-id"), "4711");
    EXPECT_TRUE(fake.seen(ReleaseJob).empty()) << "released";
}

// A cancel that got no answer (the server gone, or restarting) is tried
// again until the server answers it; one that the server refuses is not, as
// another try would get the same. The job is being cancelled until then.
TEST_F(PrintSystemTest, ACancelIsTriedAgainUntilTheServerAnswersIt)
{
    struct Case
    {
        const char *what;
        Reply firstCancels;
        bool triedAgain;
    };
    const Case cases[] = {
        { "a server that drops the connection", Reply::Drop, true },
        { "a server that forbids it", Reply::Forbidden, false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // the document refused: the job is held, and cancelled
        OwnFake fake({ { SendDocument, Reply::Answer, 0x040A }, { CancelJob, c.firstCancels } });
        const platform::JobAnswer answer
            = platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report");
        EXPECT_EQ(int(answer.kind), int(platform::JobAnswer::Kind::Refused));
        ASSERT_TRUE(fake.server.waitFor(CancelJob, 20s));
        if (c.triedAgain) {
            EXPECT_EQ(platform::jobsBeingCancelled(), QStringList({ "Lab-4711" }));
            fake.server.reply(CancelJob, Reply::Answer); // the server is back
        }
        ASSERT_TRUE(cancelsEnded()) << "a cancel still under way";
        const size_t tries = fake.seen(CancelJob).size();
        if (c.triedAgain)
            EXPECT_GE(tries, 2u);
        else
            EXPECT_EQ(tries, 1u);
        for (const FakeIppServer::Request &cancel : fake.seen(CancelJob))
            EXPECT_EQ(cancel.attributes.at("job-id"), "4711");
    }
}

// A document answered late, yet in time, then a release answered past the
// windows' first bound: the windows wait for the release as long as its own
// bound, and the job is told as printed. Times from the job's start, with a
// bound of 8 s: the document answered at 4 s (its bound ends at 8 s), the
// release at 10 s (the windows' first bound ends at 8.5 s; the release's own
// at 12 s, theirs for it at 13 s).
TEST_F(PrintSystemTest, ASlowReleaseAfterALateDocumentIsWaitedFor)
{
    const AnswerTime allowed(8s);
    OwnFake fake({ { SendDocument, Reply::Late }, { ReleaseJob, Reply::Late } });
    fake.server.addPrinter("Lab", "Room 12");
    platform::installPrintSystem(nullptr);
    std::thread answers;
    const Run run = printOn("Lab", [&] {
        const auto started = std::chrono::steady_clock::now();
        answers = std::thread([&fake, started] {
            // each sleep ends no earlier than asked: the release comes past the windows' bound
            if (fake.server.waitFor(SendDocument, 20s)) {
                std::this_thread::sleep_until(started + 4s);
                fake.server.sendLateAnswers();
            }
            if (fake.server.waitFor(ReleaseJob, 20s)) {
                std::this_thread::sleep_until(started + 10s);
                fake.server.sendLateAnswers();
            }
        });
    });
    answers.join();
    EXPECT_TRUE(run.printed);
    EXPECT_EQ(run.told, "");
    EXPECT_EQ(fake.seen(ReleaseJob).size(), 1u);
    EXPECT_TRUE(cancelsEnded());
    EXPECT_TRUE(fake.seen(CancelJob).empty()) << "cancelled";
    platform::installPrintSystem(nullptr);
}

// A document answered while the job's own bound still runs, but after the
// windows gave up, leaves the job held: it is cancelled and never released.
TEST_F(PrintSystemTest, ADocumentAnsweredAfterTheWindowsGaveUpLeavesTheJobHeld)
{
    const PatientPrintServer patient; // the job's own bound: 30 s
    OwnFake fake({ { SendDocument, Reply::Late } });
    const bool inTime = platform::waitOffGuiThread(platform::WaitClock::now() + 200ms,
        [] { platform::cupsPrintSystem().submitJob("Lab", "%PDF-1.4 a job", "TARNO Report"); });
    EXPECT_FALSE(inTime);
    ASSERT_TRUE(fake.server.waitFor(SendDocument, 20s));
    fake.server.sendLateAnswers();
    ASSERT_TRUE(fake.server.waitFor(CancelJob, 20s)) << "the job was not cancelled";
    EXPECT_EQ(fake.seen(CancelJob).front().attributes.at("job-id"),
        std::to_string(FakeIppServer::FakeJobId));
    EXPECT_EQ(holdAsked(fake.seen(CreateJob).front()), "indefinite");
    EXPECT_TRUE(fake.seen(ReleaseJob).empty()) << "released";
}

// A server that asks for a password is refused its question, the list's as a
// job's, and nothing is asked on the terminal: libcups's own way asks there
// (a program started from one) and waits for ever. The terminal is one of the
// test's own that nobody types on.
TEST_F(OwnCupsServerTest, AServerThatAsksForAPasswordIsToldAsRefusing)
{
    PrivateCupsServer cups({ true, true });
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Lab")) << cups.lastError().toStdString();
    ASSERT_FALSE(cups.loopbackAddress().isEmpty());
    ConfiguredServer configured(cups.loopbackAddress()); // a password asked over TCP
    QElapsedTimer taken;
    taken.start();
    // the list's and a job's answer, in a process of its own (PrintProbe.cpp)
    const Probe::Outcome outcome
        = Probe(TARNO_PRINT_PROBE).withSilentTerminal().withBound(20s).run({ "ask", "Lab" });
    EXPECT_EQ(outcome.signal, 0) << "it did not end within 20 s";
    EXPECT_EQ(outcome.output, "refused refused");
    EXPECT_LT(taken.elapsed(), BoundMilliseconds);
}

namespace {

struct Word
{
    QString text;
    double xMin, yMin, xMax, yMax; // in points, from the top left of the page
};

// The words of the PDF's first page with their boxes, as poppler reads them.
std::vector<Word> wordsOf(const QString &pdf)
{
    QProcess reader;
    reader.start("pdftotext", { "-bbox", "-f", "1", "-l", "1", pdf, "-" });
    std::vector<Word> words;
    if (!reader.waitForFinished(60000))
        return words;
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    // <word xMin="11.0" yMin="21.3" xMax="48.2" yMax="32.4">Topleft</word>
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                       "yMax=\"([\\d.]+)\">([^<]*)</word>"));
    for (auto match = word.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        words.push_back(
            { found.captured(5), found.captured(1).toDouble(), found.captured(2).toDouble(),
                found.captured(3).toDouble(), found.captured(4).toDouble() });
    }
    return words;
}

// The page box of the PDF's first page, as pdfinfo gives it.
QString mediaBoxOf(const QString &pdf)
{
    QProcess info;
    info.start("pdfinfo", { "-box", "-f", "1", "-l", "1", pdf });
    if (!info.waitForFinished(60000))
        return QString();
    static const QRegularExpression box(R"(MediaBox:\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+))");
    const QRegularExpressionMatch found
        = box.match(QString::fromUtf8(info.readAllStandardOutput()));
    return found.hasMatch() ? QStringList(found.capturedTexts().mid(1)).join(' ') : QString();
}

QString savedAs(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    QFile file(dir.filePath(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return QString();
    return file.fileName();
}

}

// The job that the server gets is laid out on the printer's own paper and
// margins, not the default's (A4 with 18 and 36 points): Letter here, with
// margins of 11 (left), 21 (top), 17 (right) and 23 (bottom) points. A text
// at the top left, and one ending at the bottom right, of the printable area
// show them.
TEST_F(OwnCupsServerTest, AJobCarriesItsPrintersPaperAndMargins)
{
    if (!PrivateCupsServer::cannotPrint().isEmpty())
        GTEST_SKIP() << PrivateCupsServer::cannotPrint().toStdString();
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()
        || QStandardPaths::findExecutable("pdfinfo").isEmpty())
        GTEST_SKIP() << "poppler-utils (pdftotext, pdfinfo) is not installed";
    const PatientPrintServer patient;
    PrivateCupsServer cups;
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Letters", "Letter")) << cups.lastError().toStdString();
    cups.configure();
    platform::installPrintSystem(nullptr);
    platform::lookUpPrinters();
    platform::setCurrentPrinterName("Letters");
    ASSERT_TRUE(platform::startPrintRun(missingTexts()));
    platform::Printer &device = platform::currentPrinter();
    device.printLine({ { 0, "Topleft" } });
    device.setCurrentY(device.pageHeight() - device.textHeight());
    device.printLine({ { device.pageWidth() - device.textWidth("Bottomright"), "Bottomright" } });
    ASSERT_TRUE(platform::endPrintJob(device, missingTexts()));

    QTemporaryDir dir(runFolderTemplate("printed"));
    const QString pdf = savedAs(dir, "letters.pdf", cups.printed("Letters"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(mediaBoxOf(pdf), "0.00 0.00 612.00 792.00");
    const std::vector<Word> words = wordsOf(pdf);
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[0].text, "Topleft");
    EXPECT_NEAR(words[0].xMin, 11, 1.5);
    EXPECT_NEAR(words[0].yMin, 21, 2.5); // the font's ascent, as poppler reads it
    EXPECT_EQ(words[1].text, "Bottomright");
    EXPECT_NEAR(words[1].xMax, 612 - 17, 1.5);
    EXPECT_NEAR(words[1].yMax, 792 - 23, 2.5);
    platform::installPrintSystem(nullptr);
    platform::setCurrentPrinterName(QString());
}

namespace {

// Counts the look-ups of a translation, on the GUI thread and elsewhere.
class TranslationsLookedUp : public QTranslator
{
public:
    TranslationsLookedUp() { QCoreApplication::installTranslator(this); }
    ~TranslationsLookedUp() override { QCoreApplication::removeTranslator(this); }
    QString translate(const char *, const char *, const char *, int) const override
    {
        const bool onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++(onGuiThread ? m_onGuiThread : m_elsewhere);
        return QString(); // none: the text stays as it is
    }
    bool isEmpty() const override { return false; }
    int onGuiThread() const { return m_onGuiThread; }
    int elsewhere() const { return m_elsewhere; }

private:
    mutable std::atomic<int> m_onGuiThread = 0;
    mutable std::atomic<int> m_elsewhere = 0;
};

}

// The printer's paper comes from the thread that asks as plain numbers: Qt's
// page sizes look up their names in the application's translations, which a
// question given up on would touch while main() takes the application down.
TEST_F(OwnCupsServerTest, APrintersPaperBecomesAPageLayoutOnTheGuiThread)
{
    const PatientPrintServer patient;
    PrivateCupsServer cups;
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Lab", "A5")) << cups.lastError().toStdString();
    cups.configure();
    platform::installPrintSystem(nullptr);
    const TranslationsLookedUp translations;
    const platform::PainterPrinter printer("Lab", &platform::cupsPrintSystem());
    ASSERT_FALSE(printer.isGone());
    EXPECT_NEAR(printer.pageWidth(), (420 - 12 - 16) * 20, 5); // A5 less its margins, in twips
    EXPECT_EQ(translations.elsewhere(), 0);
    EXPECT_GT(translations.onGuiThread(), 0) << "no page size was named";
    platform::installPrintSystem(nullptr);
}

// A printer setting of the user's own (an lpoptions instance) is listed,
// may be the default, and prints: on its printer, with its options, as
// `lp -d Lab/duplex` would, and on the paper it names.
TEST_F(OwnCupsServerTest, AnInstancePrintsOnItsPrinterWithItsOptions)
{
    if (!PrivateCupsServer::cannotPrint().isEmpty())
        GTEST_SKIP() << PrivateCupsServer::cannotPrint().toStdString();
    const PatientPrintServer patient;
    PrivateCupsServer cups;
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Lab")) << cups.lastError().toStdString();
    ASSERT_TRUE(cups.addPrinter("Office")) << cups.lastError().toStdString();
    cups.setUserOptions("Default Lab/duplex\n"
                        "Dest Lab/duplex sides=two-sided-long-edge copies=2\n"
                        "Dest Office/small media=A5\n");
    cups.configure();
    platform::installPrintSystem(nullptr);
    platform::lookUpPrinters();
    EXPECT_EQ(platform::printerNames(),
        QStringList({ "Lab", "Lab/duplex", "Office", "Office/small", "PDF file" }));
    EXPECT_EQ(platform::currentPrinterName(), "Lab/duplex");

    const Run duplex = printOn("Lab/duplex");
    EXPECT_TRUE(duplex.printed) << duplex.told;
    const std::map<QString, QString> job = cups.lastJob("Lab");
    EXPECT_EQ(job.count("sides") ? job.at("sides") : "", "two-sided-long-edge");
    EXPECT_EQ(job.count("copies") ? job.at("copies") : "", "2");

    // as the program asks, on a thread of its own: libcups reads the home
    // folder once a thread
    const platform::PrinterPaper paper
        = platform::askOffGuiThread<platform::PrinterPaper>(platform::printServerDeadline(), [] {
              return platform::cupsPrintSystem().openPrinter("Office/small");
          }).value_or(platform::PrinterPaper {});
    ASSERT_NO_FATAL_FAILURE(expectPaper(paper, QPageSize::A5, QMarginsF(12, 14, 16, 20)));
    const Run small = printOn("Office/small");
    EXPECT_TRUE(small.printed) << small.told;
    if (!QStandardPaths::findExecutable("pdfinfo").isEmpty()) {
        QTemporaryDir dir(runFolderTemplate("printed"));
        EXPECT_EQ(mediaBoxOf(savedAs(dir, "small.pdf", cups.printed("Office"))),
            "0.00 0.00 420.00 595.00");
    }
    platform::installPrintSystem(nullptr);
}

// The paper that the user's options name is laid out with the printer's own
// margins for it: the first of a list (a paper and a tray), a PWG name; a
// paper that the printer does not list keeps the margins of its default.
TEST_F(OwnCupsServerTest, ThePaperTheOptionsNameHasThePrintersMarginsForIt)
{
    const PatientPrintServer patient;
    PrivateCupsServer cups;
    ASSERT_EQ(cups.startFailure(), "");
    ASSERT_TRUE(cups.addPrinter("Office")) << cups.lastError().toStdString();
    cups.setUserOptions("Dest Office/tray media=A5,Tray1\n"
                        "Dest Office/letter media=na_letter_8.5x11in\n"
                        "Dest Office/legal media=Legal\n");
    cups.configure();
    platform::installPrintSystem(nullptr);
    const struct
    {
        const char *name;
        QPageSize::PageSizeId size;
        QMarginsF margins; // points: left, top, right, bottom
    } cases[] = {
        { "Office/tray", QPageSize::A5, QMarginsF(12, 14, 16, 20) },
        { "Office/letter", QPageSize::Letter, QMarginsF(11, 21, 17, 23) },
        { "Office/legal", QPageSize::Legal, QMarginsF(18, 36, 18, 36) },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromUtf8(c.name);
        const platform::PrinterPaper paper = platform::askOffGuiThread<platform::PrinterPaper>(
            platform::printServerDeadline(), [name] {
                return platform::cupsPrintSystem().openPrinter(name);
            }).value_or(platform::PrinterPaper {});
        ASSERT_NO_FATAL_FAILURE(expectPaper(paper, c.size, c.margins));
    }
    platform::installPrintSystem(nullptr);
}

namespace {

// A way in which libcups would wait past the bound: its own waits are not
// bounded by the program's clock.
enum class LongWait { SlowNameServer, EncryptedSilentServer, ReconnectAfterUpgrade };

// The print server configured for this process while it lives, one that
// makes libcups wait in that way.
class LongWaitServer
{
public:
    explicit LongWaitServer(LongWait way)
    {
        if (way == LongWait::ReconnectAfterUpgrade) // and the reconnect hangs 30 s
            m_server.reply(CupsGetDefault, Reply::UpgradeRequired);
        const quint16 port = m_server.listenOnLoopback();
        EXPECT_NE(port, 0);
        QString host = "127.0.0.1";
        if (way == LongWait::SlowNameServer) // 30 s, then 127.0.0.1 (SlowResolver.cpp)
            host = "print.30.slow.invalid";
        if (way == LongWait::EncryptedSilentServer) // the fake never answers a handshake
            m_environment.emplace("CUPS_ENCRYPTION", "Always");
        m_configured.emplace(QStringLiteral("%1:%2").arg(host).arg(port));
    }

private:
    FakeIppServer m_server;
    std::optional<ScopedEnvironment> m_environment;
    std::optional<ConfiguredServer> m_configured;
};

class LongWaitTest : public PrintSystemTest, public testing::WithParamInterface<LongWait>
{
};

}

// Each question (the look-up, the paper, the job) ends by the program's
// clock, whatever libcups waits for meanwhile: a slow name server (30 s), an
// encrypted handshake with a server that says nothing, libcups's reconnect
// after an answer that asks for encryption (30 s). The windows then take
// input again, and the failure is told.
TEST_P(LongWaitTest, EveryQuestionEndsByTheProgramsClock)
{
    platform::PrintSystem &cups = platform::cupsPrintSystem();
    platform::installPrintSystem(nullptr);
    QElapsedTimer taken;
    {
        LongWaitServer server(GetParam());
        taken.start();
        platform::lookUpPrinters();
        EXPECT_LT(taken.elapsed(), BoundMilliseconds) << "the look-up";
        EXPECT_EQ(platform::printerNames(), QStringList({ "PDF file" }));
    }
    {
        LongWaitServer server(GetParam());
        taken.start();
        const platform::PainterPrinter printer("Lab", &cups);
        EXPECT_LT(taken.elapsed(), BoundMilliseconds) << "the paper";
        EXPECT_TRUE(printer.isUnreached());
    }
    std::optional<platform::PainterPrinter> printer;
    {
        const OwnFake answering({});
        printer.emplace("Lab", &cups);
        ASSERT_FALSE(printer->isGone());
    }
    printer->printLine({ { 0, "Lake Report" } });
    {
        LongWaitServer server(GetParam());
        taken.start();
        EXPECT_FALSE(printer->endDoc());
        EXPECT_LT(taken.elapsed(), BoundMilliseconds) << "the job";
        EXPECT_EQ(printer->errorText().toStdString(),
            "The print server did not answer within 5 seconds.");
    }
    EXPECT_FALSE(platform::WaitCursor::isHourglassUp());
    platform::installPrintSystem(nullptr);
}

INSTANTIATE_TEST_SUITE_P(LibcupsWaits, LongWaitTest,
    testing::Values(
        LongWait::SlowNameServer, LongWait::EncryptedSilentServer, LongWait::ReconnectAfterUpgrade),
    [](const testing::TestParamInfo<LongWait> &info) {
        switch (info.param) {
        case LongWait::SlowNameServer:
            return "SlowNameServer";
        case LongWait::EncryptedSilentServer:
            return "EncryptedSilentServer";
        case LongWait::ReconnectAfterUpgrade:
            return "ReconnectAfterUpgrade";
        }
        return "";
    });

// The printer's paper is asked through libcups (cupsCopyDestInfo()), on our
// connection: a server that says nothing to that question, asks a password
// for it or drops it is given up by the program's clock and told as it is,
// with no password asked and no connection but ours; one that does not know
// the printer tells it gone.
TEST_F(PrintSystemTest, ThePapersQuestionEndsByTheProgramsClock)
{
    constexpr int GetPrinterAttributes = 0x000B;
    using Kind = platform::PrinterPaper::Kind;
    const struct
    {
        const char *what;
        Reply reply;
        int status;
        Kind kind;
        Trouble trouble;
    } cases[] = {
        { "silent", Reply::Silent, 0, Kind::Trouble, Trouble::Silent },
        { "a password asked", Reply::Unauthorized, 0, Kind::Trouble, Trouble::Refused },
        { "dropped", Reply::Drop, 0, Kind::Trouble, Trouble::Unreachable },
        { "not found", Reply::Answer, 0x0406, Kind::Gone, Trouble::None },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const OwnFake fake({ { GetPrinterAttributes, c.reply, c.status } });
        QElapsedTimer taken;
        taken.start();
        const platform::PrinterPaper paper = platform::cupsPrintSystem().openPrinter("Lab");
        EXPECT_LT(taken.elapsed(), BoundMilliseconds);
        EXPECT_EQ(paper.kind, c.kind);
        EXPECT_EQ(paper.trouble, c.trouble) << troubleName(paper.trouble);
        EXPECT_FALSE(paper.measures);
        const auto asked = fake.seen(GetPrinterAttributes);
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(printerUri(asked.front()).substr(0, 16), "ipp://localhost:");
        EXPECT_TRUE(endsWith(printerUri(asked.front()), "/printers/Lab"));
        for (const FakeIppServer::Request &request : fake.server.requests())
            EXPECT_EQ(request.connection, 1) << "operation " << request.operation;
    }
}
