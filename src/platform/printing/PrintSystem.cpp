#include "platform/printing/PrintSystem.h"

#include "platform/printing/CupsQuestions.h"
#include "platform/windows/WaitOffGuiThread.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>

namespace platform {

namespace {

using namespace cupsquestions;

// read on the threads that ask
std::atomic<long long> g_answerMilliseconds { 0 };

// What a claimed job may take beyond the release's own bound: the release's
// last wait, and the close after it, each end a poll of 0.25 s after theirs.
constexpr std::chrono::milliseconds ReleaseMargin { 1000 };

// The job that a job's question has made so far, for its caller to name
// should it give up; each holds it, as the question may outlive the caller.
using JobMade = std::atomic<std::shared_ptr<const QString>>;

// the job made by the question that this thread runs, if it is a job's
thread_local std::shared_ptr<JobMade> t_jobMade;

// Cancels a job that will not print, named in an answer that tells no
// answer came: the cancel may not reach the server.
JobAnswer cancelled(JobAnswer answer, const QByteArray &printer, int job)
{
    cancelLater(printer, job);
    if (answer.kind == JobAnswer::Kind::Trouble)
        answer.heldJob = jobName(printer, job);
    return answer;
}

// The answer to a job that did not go through, read on the thread that asked.
JobAnswer refusal(const BoundedConnection &connection, const QByteArray &printer)
{
    if (const ServerTrouble trouble = connection.trouble(); trouble != ServerTrouble::None)
        return { JobAnswer::Kind::Trouble, QString(), trouble };
    const ipp_status_t status = cupsLastError();
    JobAnswer answer { JobAnswer::Kind::Refused, QString() };
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        answer.reason = QString::fromUtf8(cupsLastErrorString());
    // For a printer removed since, the words may be only a system error.
    if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND) {
        const PrinterPaper paper = askPrinter(connection, printer, DestinationOptions());
        switch (paper.kind) {
        case PrinterPaper::Kind::Gone:
            return { JobAnswer::Kind::PrinterGone, QString() };
        case PrinterPaper::Kind::Trouble:
            return { JobAnswer::Kind::Trouble, QString(), paper.trouble };
        case PrinterPaper::Kind::Found:
            break;
        }
    }
    return answer;
}

// libcups only, on the thread that asks: it keeps its state for each thread.
class CupsPrintSystem : public PrintSystem
{
public:
    PrinterList listPrinters() override
    {
        askNoPassword();
        PrinterList list;
        const BoundedConnection connection(printServerAnswerTime());
        if (!connection.http() || !serverAnswers(connection)
            || connection.trouble() != ServerTrouble::None) {
            list.trouble = connection.trouble();
            if (list.trouble == ServerTrouble::None)
                list.trouble = ServerTrouble::Silent;
            return list;
        }
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(connection.http(), &dests);
        for (int i = 0; i < count; ++i) {
            const cups_dest_t &dest = dests[i];
            QString name = QString::fromUtf8(dest.name);
            if (dest.instance)
                name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
            list.names.append(name);
            list.locations.insert(name,
                QString::fromUtf8(
                    cupsGetOption("printer-location", dest.num_options, dest.options)));
            if (dest.is_default)
                list.defaultName = name;
        }
        cupsFreeDests(count, dests);
        // a list cut short, or refused, is no answer
        if (const ServerTrouble trouble = connection.trouble(); trouble != ServerTrouble::None)
            list = { {}, {}, {}, trouble };
        return list;
    }

    PrinterPaper openPrinter(const QString &name) override
    {
        askNoPassword();
        const Destination destination = Destination::named(name);
        const BoundedConnection connection(printServerAnswerTime());
        DestinationOptions options;
        if (!connection.http() || !serverAnswers(connection)
            || !options.read(connection, destination))
            return { PrinterPaper::Kind::Trouble, std::nullopt, connection.trouble() };
        return askPrinter(connection, destination.printer, options);
    }

    // The job goes to the server's printer with the options of the
    // destination, as `lp -d Lab/duplex` sends it, and held: a job whose
    // document the windows stopped waiting for stays held, whether or not
    // the cancel that takes it off the queue ever reaches the server.
    JobAnswer submitJob(const QString &name, const QByteArray &pdf, const QString &title) override
    {
        askNoPassword();
        const Destination destination = Destination::named(name);
        const QByteArray jobTitle = title.toUtf8();
        BoundedConnection connection(printServerAnswerTime());
        DestinationOptions options;
        if (!connection.http() || !serverAnswers(connection)
            || !options.read(connection, destination))
            return { JobAnswer::Kind::Trouble, QString(), connection.trouble() };
        const CreatedJob job = createHeldJob(connection, destination.printer, jobTitle, options);
        if (job.notHeld) {
            if (job.id > 0)
                cancelLater(destination.printer, job.id); // it has no document
            return { JobAnswer::Kind::NotHeld, QString() };
        }
        if (job.id > 0 && t_jobMade)
            t_jobMade->store(std::make_shared<const QString>(jobName(destination.printer, job.id)));
        if (job.id > 0 && sendDocument(connection, destination.printer, job.id, jobTitle, pdf)) {
            if (!claimAnswerInTime(printServerAnswerTime() + ReleaseMargin))
                return cancelled(silentAnswer<JobAnswer>(), destination.printer, job.id);
            return release(connection, destination.printer, job.id);
        }
        const JobAnswer answer = refusal(connection, destination.printer);
        if (job.id > 0)
            return cancelled(answer, destination.printer, job.id);
        return answer;
    }

private:
    // The windows wait for it: its own bound, and the connection closed at
    // once after it, whatever an encrypted connection's close waits for.
    static JobAnswer release(BoundedConnection &connection, const QByteArray &printer, int job)
    {
        connection.allow(printServerAnswerTime());
        const Release released = releaseJob(connection, printer, job);
        JobAnswer answer;
        if (released == Release::Unanswered)
            answer = { JobAnswer::Kind::Unconfirmed, QString() };
        if (released == Release::Refused)
            answer = cancelled(refusal(connection, printer), printer, job); // still held
        connection.allow(std::chrono::milliseconds(0));
        connection.close();
        return answer;
    }
};

}

QString serverTroubleText(ServerTrouble trouble)
{
    switch (trouble) {
    case ServerTrouble::None:
        break;
    case ServerTrouble::Silent:
        return QStringLiteral("The print server did not answer within %1 seconds.")
            .arg(PrintServerAnswerSeconds);
    case ServerTrouble::Unreachable:
        return QStringLiteral("The print server could not be reached.");
    case ServerTrouble::Refused:
        return QStringLiteral("The print server asks for a password or refuses this program, "
                              "so its printers cannot be used from TARNO. Printing to a PDF "
                              "file is still possible.");
    }
    return QString();
}

QString heldJobText(JobAnswer::Kind kind, const QString &printer)
{
    if (kind == JobAnswer::Kind::NotHeld)
        return QStringLiteral("The print server will not hold a job for %1 until TARNO has its "
                              "answer, so nothing was sent to %1: a job answered too late could "
                              "otherwise still print after TARNO had said that it did not.")
            .arg(printer);
    return QStringLiteral("The print server took the document for %1, but did not answer "
                          "within %2 seconds when it was asked to print it: it may still "
                          "print. Please look at the printer's queue before printing again.")
        .arg(printer)
        .arg(PrintServerAnswerSeconds);
}

QString jobTroubleText(const JobAnswer &answer)
{
    const QString trouble = serverTroubleText(answer.trouble);
    if (answer.heldJob.isEmpty())
        return trouble;
    return trouble
        + QStringLiteral("\r\nThe job %1 stays held on the print server, where it does not print "
                         "unless someone releases it. TARNO takes it off the queue once the "
                         "server answers again, while TARNO is running; should \"lpstat -o\" "
                         "still list it, cancel it with \"cancel %1\".")
              .arg(answer.heldJob);
}

QStringList jobsBeingCancelled() { return cancelsUnderWay(); }

template <> JobAnswer askPrintServer<JobAnswer>(std::function<JobAnswer()> question)
{
    const auto made = std::make_shared<JobMade>();
    BoundedEnd ended = BoundedEnd::InTime;
    const std::optional<JobAnswer> answer = askOffGuiThread<JobAnswer>(
        printServerDeadline(),
        [made, question = std::move(question)] {
            t_jobMade = made;
            return question();
        },
        ended);
    if (answer)
        return *answer;
    if (ended == BoundedEnd::GivenUpAfterClaim) // let go meanwhile, or about to be
        return { JobAnswer::Kind::Unconfirmed, QString() };
    JobAnswer silent = silentAnswer<JobAnswer>();
    if (const std::shared_ptr<const QString> job = made->load())
        silent.heldJob = *job;
    return silent;
}

PageSetup pageSetupOf(const PaperMeasures &paper)
{
    const QPageSize size(
        QSizeF(paper.width, paper.height), QPageSize::Millimeter, QString(), QPageSize::FuzzyMatch);
    return { QPageLayout(size, QPageLayout::Portrait,
                 QMarginsF(paper.left, paper.top, paper.right, paper.bottom),
                 QPageLayout::Millimeter),
        paper.resolution };
}

PrintSystem &cupsPrintSystem()
{
    // never destroyed: a question given up on may still be running at exit
    static CupsPrintSystem *const system = new CupsPrintSystem;
    return *system;
}

std::chrono::milliseconds printServerAnswerTime()
{
    const long long set = g_answerMilliseconds.load();
    return set > 0 ? std::chrono::milliseconds(set)
                   : std::chrono::milliseconds(std::chrono::seconds(PrintServerAnswerSeconds));
}

void setPrintServerAnswerTime(std::chrono::milliseconds allowed)
{
    g_answerMilliseconds.store(allowed.count());
}

WaitClock::time_point printServerDeadline()
{
    return WaitClock::now() + printServerAnswerTime() + PrintServerGrace;
}

}
