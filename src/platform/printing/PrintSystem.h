#pragma once

#include <QByteArray>
#include <QHash>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include "platform/windows/WaitOffGuiThread.h"

#include <chrono>
#include <functional>
#include <optional>

namespace platform {

// Why the print server gave no answer that the program can use.
enum class ServerTrouble {
    None,
    Silent, // it was being reached or asked, and gave no answer within the bound
    Unreachable, // nothing takes the connection: the server is not running, or has gone
    Refused, // it asks for a password, or forbids this program its printers (401, 403)
};

// What the user is told of the trouble, one sentence; empty for None.
QString serverTroubleText(ServerTrouble trouble);

// The installed printers as the print server named them at one moment.
struct PrinterList
{
    QStringList names; // in the server's order
    QString defaultName; // empty when the server names none
    QHash<QString, QString> locations; // where each printer sends its pages, where given
    ServerTrouble trouble = ServerTrouble::None; // why there is no list
    bool answered() const { return trouble == ServerTrouble::None; }
};

// How a printer lays out its pages: its paper, margins and resolution.
struct PageSetup
{
    QPageLayout layout;
    int resolution = 1200; // dots an inch
};

// A printer's paper in plain numbers, as the question off the GUI thread
// gives it: Qt's page sizes look up their names in the application's
// translations, which a question given up on must not touch.
struct PaperMeasures
{
    double width = 0; // millimetres, as the margins
    double height = 0;
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
    int resolution = 1200; // dots an inch
};

// How the paper lays out its pages; on the GUI thread only.
PageSetup pageSetupOf(const PaperMeasures &paper);

// Whether the print server has a printer now, and its paper where it names one.
struct PrinterPaper
{
    enum class Kind { Found, Gone, Trouble };
    Kind kind = Kind::Found;
    std::optional<PaperMeasures> measures; // none: a PDF file's paper
    ServerTrouble trouble = ServerTrouble::None; // for Trouble: why
};

// The print server's answer to a job handed to it. The job goes to the
// server held, and is let go only once its document was answered in time.
struct JobAnswer
{
    enum class Kind {
        Taken,
        Refused,
        PrinterGone,
        Trouble,
        NotHeld, // the server will not hold a job: nothing was sent to the printer
        Unconfirmed, // let go, with no answer to that in time: it may yet print
    };
    Kind kind = Kind::Taken;
    QString reason; // for Refused: why, in the server's words; may be empty
    ServerTrouble trouble = ServerTrouble::None; // for Trouble: why
    // For Trouble: the job that the server made and holds, being cancelled,
    // as lpstat names it ("Lab-12"); empty when the server made none.
    QString heldJob {};
};

// What the user is told of a job on the named printer that the server would
// not hold (NotHeld), or let go with no answer to that (Unconfirmed).
QString heldJobText(JobAnswer::Kind kind, const QString &printer);
// What the user is told of a job that got no usable answer (Trouble): why,
// and the job left held on the server, by its name, where there is one.
QString jobTroubleText(const JobAnswer &answer);

// The held jobs given up on whose cancel is still under way, as lpstat
// names them. A cancel is tried again while the server gives no answer, for
// a while, and only while the program runs.
QStringList jobsBeingCancelled();

// How long the print server may take to answer a look-up or to take a job.
constexpr int PrintServerAnswerSeconds = 5;
// The bound in force: PrintServerAnswerSeconds, unless a test against a real
// server of its own, which a loaded machine can slow past it, sets a longer
// one (a zero puts the program's own back).
std::chrono::milliseconds printServerAnswerTime();
void setPrintServerAnswerTime(std::chrono::milliseconds allowed);
// How much longer the windows wait for a question's answer: the question
// itself gives up after printServerAnswerTime(), so that an answer that came
// in time is not lost on the way.
constexpr std::chrono::milliseconds PrintServerGrace { 500 };

// When the windows stop waiting for a question to the print server asked
// now, whatever libcups does meanwhile (a password asked, a slow name
// look-up, an encrypted handshake, a reconnect): see waitOffGuiThread().
std::chrono::steady_clock::time_point printServerDeadline();

// The answer that tells the windows gave up waiting for the server.
template <typename Answer> Answer silentAnswer()
{
    Answer answer;
    if constexpr (requires { Answer::Kind::Trouble; })
        answer.kind = Answer::Kind::Trouble;
    answer.trouble = ServerTrouble::Silent;
    return answer;
}

// The answer of `question` to the print server, asked off the GUI thread up
// to printServerDeadline(); silentAnswer() when it came too late. `question`
// runs on alone after that, so it owns what it uses.
template <typename Answer> Answer askPrintServer(std::function<Answer()> question)
{
    return askOffGuiThread<Answer>(printServerDeadline(), std::move(question))
        .value_or(silentAnswer<Answer>());
}
// A job's: given up on before its answer was claimed, it names the job that
// the server made meanwhile, which is held and cancelled; given up on after,
// it is Unconfirmed, as the job is let go whatever the windows do.
template <> JobAnswer askPrintServer<JobAnswer>(std::function<JobAnswer()> question);

// What the program asks of the system's print server. Tests put a fake in
// its place (installPrintSystem() in Printer.h). Each question runs off the
// GUI thread (waitOffGuiThread() up to printServerDeadline()), on its own,
// bounded by PrintServerAnswerSeconds. A name with an instance
// ("Lab/duplex") is the server's printer with the options the user set.
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // Asks the server for its printers; a stalled server makes this wait.
    virtual PrinterList listPrinters() = 0;
    // How the named printer lays out its pages; never another printer's.
    virtual PrinterPaper openPrinter(const QString &name) = 0;
    // Hands a whole PDF document to the named printer; the answer is this
    // job's own. A job whose document the server does not answer in time
    // stays held, and never prints.
    virtual JobAnswer submitJob(const QString &name, const QByteArray &pdf, const QString &title)
        = 0;
};

// The system's own print server (CUPS, through libcups).
PrintSystem &cupsPrintSystem();

}
