#pragma once

#include "platform/printing/PrintSystem.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cups/cups.h>

#include <chrono>
#include <vector>

// The questions that the system's print system (PrintSystem.cpp) puts to the
// print server, each on a connection of the program's own, every wait on it
// bounded by the program's clock.
namespace platform::cupsquestions {

using Clock = std::chrono::steady_clock;

// libcups keeps its password callback for each thread: ours answers none, so
// that a server that asks for a password is told as refusing, and libcups
// never asks on the terminal.
void askNoPassword();

// A connection to the configured server; every wait on it, the encrypted
// handshake included, ends by `until`. Closed when it goes.
class BoundedConnection
{
public:
    explicit BoundedConnection(std::chrono::milliseconds allowed);
    ~BoundedConnection() { close(); }
    BoundedConnection(const BoundedConnection &) = delete;
    BoundedConnection &operator=(const BoundedConnection &) = delete;

    http_t *http() const { return m_http; }
    void close();
    // Why the last question on it got no usable answer; None when it did
    // (an answer that only says no, as "not found", is an answer).
    ServerTrouble trouble() const;
    // Every wait on it from now on ends `allowed` from now.
    void allow(std::chrono::milliseconds allowed) { m_until = Clock::now() + allowed; }

private:
    Clock::time_point m_until;
    http_t *m_http = nullptr;
};

// A printer as the list names it: the server's printer, and the user's
// setting of it (an lpoptions instance) where the name has one.
struct Destination
{
    QByteArray printer;
    QByteArray instance;
    static Destination named(const QString &name);
};

// The options the user set for a destination (lpoptions), with the
// printer's own defaults as libcups reads them, as `lp -d` sends them.
class DestinationOptions
{
public:
    DestinationOptions() = default;
    ~DestinationOptions() { cupsFreeOptions(m_count, m_options); }
    DestinationOptions(const DestinationOptions &) = delete;
    DestinationOptions &operator=(const DestinationOptions &) = delete;

    // Reads them on the connection; false when the server gave no usable
    // answer.
    bool read(const BoundedConnection &connection, const Destination &destination);
    int count() const { return m_count; }
    cups_option_t *options() const { return m_options; }
    const char *value(const char *name) const { return cupsGetOption(name, m_count, m_options); }

private:
    int m_count = 0;
    cups_option_t *m_options = nullptr;
};

// One short question, so that a silent server costs one bounded wait; false
// when no answer came.
bool serverAnswers(const BoundedConnection &connection);

// The printer's paper, with the destination's paper where its options name one.
// Only numbers: no page size of Qt's is made off the GUI thread.
PrinterPaper askPrinter(const BoundedConnection &connection, const QByteArray &printer,
    const DestinationOptions &options);

// A job created to be held until it is released.
struct CreatedJob
{
    int id = 0; // 0: the server did not create it
    // The server ignored the hold (it would print the document as soon as it
    // has it), or refused the job for it.
    bool notHeld = false;
};
CreatedJob createHeldJob(const BoundedConnection &connection, const QByteArray &printer,
    const QByteArray &title, const DestinationOptions &options);

// Hands the document of the job over; true only when the server's own answer
// to it arrived in time and says it took it.
bool sendDocument(const BoundedConnection &connection, const QByteArray &printer, int job,
    const QByteArray &title, const QByteArray &pdf);

// Lets a held job print.
enum class Release { Released, Refused, Unanswered };
Release releaseJob(const BoundedConnection &connection, const QByteArray &printer, int job);

// The job as lpstat names it: "Lab-12".
QString jobName(const QByteArray &printer, int job);

// Cancels the job on a connection of its own, on a thread of its own, and
// again while the server gives no answer; a held job never prints anyway,
// and this only takes it off the server's queue.
void cancelLater(const QByteArray &printer, int job);
// The jobs whose cancel is under way, named as jobName() names them.
QStringList cancelsUnderWay();

}
