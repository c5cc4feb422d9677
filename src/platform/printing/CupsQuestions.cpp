#include "platform/printing/CupsQuestions.h"

#include "platform/printing/CupsPaper.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <mutex>
#include <thread>

namespace platform::cupsquestions {

namespace {

// Gives up once its time is up; libcups would wait 60 s a request.
int keepWaiting(http_t *, void *until)
{
    return Clock::now() < *static_cast<const Clock::time_point *>(until) ? 1 : 0;
}

const char *noPassword(const char *, http_t *, const char *, const char *, void *)
{
    return nullptr;
}

// How long one try at a cancel waits for the server's answer.
constexpr std::chrono::seconds CancelTime { 30 };
// A held job never prints on its own, so its cancel only tidies the queue:
// it is tried again while the server gives no answer (stopped, or starting
// again) for an hour, longer than a stop or a restart that someone sees to;
// not for ever, as a server set up anew numbers its jobs from 1 again, and a
// cancel much later could take another job of the same number. The user was
// told the job's name, to cancel it by hand should this not reach the server.
constexpr std::chrono::hours CancelTriesFor { 1 };
// Between tries, so that a server that refuses the connection at once is
// not asked in a busy loop.
constexpr std::chrono::seconds CancelPause { 2 };

// The cancels under way; never destroyed, as a cancel may still be under way
// at the program's end.
class Cancels
{
public:
    void add(const QString &job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.append(job);
    }
    void remove(const QString &job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.removeOne(job);
    }
    QStringList jobs() const
    {
        const std::lock_guard lock(m_mutex);
        return m_jobs;
    }

private:
    mutable std::mutex m_mutex;
    QStringList m_jobs;
};

Cancels &cancels()
{
    static Cancels *const under = new Cancels;
    return *under;
}

// One try; true once the server answered it, done or refused (a password
// asked, or the job already gone): another try would get the same.
bool cancelAnswered(const QByteArray &printer, int job)
{
    const BoundedConnection connection(CancelTime);
    if (connection.http())
        cupsCancelJob2(connection.http(), printer.constData(), job, 0);
    const ServerTrouble trouble = connection.trouble();
    return trouble == ServerTrouble::None || trouble == ServerTrouble::Refused;
}

// The server names a hold that it ignored, or refused the job for, among the
// attributes it does not support.
bool holdUnsupported(ipp_t *response)
{
    for (ipp_attribute_t *attribute = ippFirstAttribute(response); attribute;
         attribute = ippNextAttribute(response)) {
        const char *name = ippGetName(attribute);
        if (ippGetGroupTag(attribute) == IPP_TAG_UNSUPPORTED_GROUP && name
            && std::strcmp(name, "job-hold-until") == 0)
            return true;
    }
    return false;
}

// Held for its hold, and not only until its document comes, as cupsd holds
// every job that Create-Job makes ("job-incoming").
bool heldByHold(ipp_t *response)
{
    ipp_attribute_t *state = ippFindAttribute(response, "job-state", IPP_TAG_ENUM);
    ipp_attribute_t *reasons = ippFindAttribute(response, "job-state-reasons", IPP_TAG_KEYWORD);
    return state && ippGetInteger(state, 0) == IPP_JSTATE_HELD && reasons
        && ippContainsString(reasons, "job-hold-until-specified");
}

QByteArray printerUri(const QByteArray &printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", printer.constData());
    return uri;
}

void addPrinterUri(ipp_t *request, const QByteArray &printer)
{
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
        printerUri(printer).constData());
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
}

}

void askNoPassword() { cupsSetPasswordCB2(noPassword, nullptr); }

BoundedConnection::BoundedConnection(std::chrono::milliseconds allowed)
    : m_until(Clock::now() + allowed)
{
    const http_encryption_t encryption = cupsEncryption();
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED,
        1, int(std::max<long long>(allowed.count(), 1)), nullptr);
    if (!m_http)
        return;
    // a name looked up past the bound: nothing is asked any more
    if (Clock::now() >= m_until) {
        close();
        return;
    }
    httpSetTimeout(m_http, 0.25, keepWaiting, &m_until);
    // httpConnect2() would shake hands before any bound of ours is set
    if ((encryption == HTTP_ENCRYPTION_ALWAYS || encryption == HTTP_ENCRYPTION_REQUIRED)
        && httpEncryption(m_http, encryption) != 0)
        close();
}

void BoundedConnection::close()
{
    httpClose(m_http);
    m_http = nullptr;
}

ServerTrouble BoundedConnection::trouble() const
{
    if (Clock::now() >= m_until)
        return ServerTrouble::Silent;
    if (!m_http)
        return ServerTrouble::Unreachable;
    const http_status_t status = httpGetStatus(m_http);
    const ipp_status_t answer = cupsLastError();
    if (status == HTTP_STATUS_UNAUTHORIZED || status == HTTP_STATUS_FORBIDDEN
        || status == HTTP_STATUS_CUPS_AUTHORIZATION_CANCELED || answer == IPP_STATUS_ERROR_FORBIDDEN
        || answer == IPP_STATUS_ERROR_NOT_AUTHENTICATED || answer == IPP_STATUS_ERROR_NOT_AUTHORIZED
        || answer == IPP_STATUS_ERROR_CUPS_AUTHENTICATION_CANCELED)
        return ServerTrouble::Refused;
    // before the bound: the connection went (refused, reset, cut)
    if (status == HTTP_STATUS_ERROR || answer == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE)
        return ServerTrouble::Unreachable;
    return ServerTrouble::None;
}

Destination Destination::named(const QString &name)
{
    const QByteArray whole = name.toUtf8();
    const qsizetype slash = whole.indexOf('/');
    if (slash < 0)
        return { whole, QByteArray() };
    return { whole.left(slash), whole.mid(slash + 1) };
}

bool DestinationOptions::read(const BoundedConnection &connection, const Destination &destination)
{
    cups_dest_t *dests = nullptr;
    const int count = cupsGetDests2(connection.http(), &dests);
    const bool answered = connection.trouble() == ServerTrouble::None;
    const cups_dest_t *dest = cupsGetDest(destination.printer.constData(),
        destination.instance.isEmpty() ? nullptr : destination.instance.constData(), count, dests);
    for (int i = 0; answered && dest && i < dest->num_options; ++i)
        m_count = cupsAddOption(dest->options[i].name, dest->options[i].value, m_count, &m_options);
    cupsFreeDests(count, dests);
    return answered;
}

bool serverAnswers(const BoundedConnection &connection)
{
    http_t *http = connection.http();
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    return answered;
}

// Asked on our connection alone: Qt's look-up, and cupsGetNamedDest() for a
// printer it does not find, open connections with libcups's own timeouts.
// cupsCopyDestInfo() asks at the URI the destination names, on the
// connection it is given: ours, at the URI that every other question of ours
// names. To a server that answers "busy" it asks again after sleeps of its
// own (about 30 s in all), which no bound of the connection ends: the
// windows stop waiting at their deadline all the same.
PrinterPaper askPrinter(const BoundedConnection &connection, const QByteArray &printer,
    const DestinationOptions &options)
{
    cups_dest_t dest {};
    dest.name = const_cast<char *>(printer.constData());
    for (int i = 0; i < options.count(); ++i)
        dest.num_options = cupsAddOption(
            options.options()[i].name, options.options()[i].value, dest.num_options, &dest.options);
    dest.num_options = cupsAddOption(
        "printer-uri-supported", printerUri(printer).constData(), dest.num_options, &dest.options);
    cups_dinfo_t *info = cupsCopyDestInfo(connection.http(), &dest);
    PrinterPaper paper;
    if (const ServerTrouble trouble = connection.trouble(); trouble != ServerTrouble::None)
        paper = { PrinterPaper::Kind::Trouble, std::nullopt, trouble };
    else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        paper = { PrinterPaper::Kind::Gone, std::nullopt };
    else if (info)
        paper.measures = paperOf(connection.http(), &dest, info);
    // another refusal: the job that follows is told it in the server's words
    cupsFreeDestInfo(info);
    cupsFreeOptions(dest.num_options, dest.options);
    return paper;
}

// Asked on our connection alone: cupsCreateJob() opens connections of its
// own, with libcups's own timeouts. The options go as cupsCreateJob() puts
// them, the hold in place of any that they name: the job prints when it is
// let go.
CreatedJob createHeldJob(const BoundedConnection &connection, const QByteArray &printer,
    const QByteArray &title, const DestinationOptions &options)
{
    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    addPrinterUri(request, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    cups_option_t *chosen = nullptr;
    int count = 0;
    for (int i = 0; i < options.count(); ++i) {
        if (std::strcmp(options.options()[i].name, "job-hold-until") != 0)
            count = cupsAddOption(
                options.options()[i].name, options.options()[i].value, count, &chosen);
    }
    cupsEncodeOptions2(request, count, chosen, IPP_TAG_OPERATION);
    cupsEncodeOptions2(request, count, chosen, IPP_TAG_JOB);
    cupsFreeOptions(count, chosen);
    ippAddString(request, IPP_TAG_JOB, IPP_TAG_KEYWORD, "job-hold-until", nullptr, "indefinite");
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cupsDoRequest(connection.http(), request, resource.constData());
    ipp_attribute_t *id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    CreatedJob job;
    if (cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && id)
        job.id = ippGetInteger(id, 0);
    const bool answered = response && connection.trouble() == ServerTrouble::None;
    job.notHeld = answered && (holdUnsupported(response) || (job.id > 0 && !heldByHold(response)));
    ippDelete(response);
    return job;
}

// cupsFinishDocument() gives the status of the last answer that came: with no
// answer to the document, Create-Job's.
bool sendDocument(const BoundedConnection &connection, const QByteArray &printer, int job,
    const QByteArray &title, const QByteArray &pdf)
{
    http_t *http = connection.http();
    if (cupsStartDocument(http, printer.constData(), job, title.constData(), CUPS_FORMAT_PDF, 1)
        != HTTP_STATUS_CONTINUE)
        return false;
    const bool written
        = cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size())) == HTTP_STATUS_CONTINUE;
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cupsGetResponse(http, resource.constData());
    const bool taken = written && response
        && ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE
        && httpGetStatus(http) == HTTP_STATUS_OK && connection.trouble() == ServerTrouble::None;
    ippDelete(response);
    return taken;
}

Release releaseJob(const BoundedConnection &connection, const QByteArray &printer, int job)
{
    ipp_t *request = ippNewRequest(IPP_OP_RELEASE_JOB);
    addPrinterUri(request, printer);
    ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
    ipp_t *response = cupsDoRequest(connection.http(), request, "/jobs/");
    const ServerTrouble trouble = connection.trouble();
    Release release = Release::Unanswered; // the server may have had it, and done it
    if (trouble == ServerTrouble::Refused
        || (trouble == ServerTrouble::None && response
            && ippGetStatusCode(response) > IPP_STATUS_OK_EVENTS_COMPLETE))
        release = Release::Refused;
    else if (trouble == ServerTrouble::None && response
        && httpGetStatus(connection.http()) == HTTP_STATUS_OK)
        release = Release::Released;
    ippDelete(response);
    return release;
}

QString jobName(const QByteArray &printer, int job)
{
    return QString::fromUtf8(printer) + QLatin1Char('-') + QString::number(job);
}

// Every try goes to the server that made the job: libcups reads the
// configured server afresh on each thread.
void cancelLater(const QByteArray &printer, int job)
{
    const QString name = jobName(printer, job);
    const QByteArray server = cupsServer();
    const int port = ippPort();
    cancels().add(name); // before the caller goes on: it counts from now
    std::thread([printer, job, name, server, port] {
        askNoPassword();
        cupsSetServer(server.constData());
        ippSetPort(port);
        const Clock::time_point until = Clock::now() + CancelTriesFor;
        while (!cancelAnswered(printer, job) && Clock::now() < until)
            std::this_thread::sleep_for(CancelPause);
        cancels().remove(name);
    }).detach();
}

QStringList cancelsUnderWay() { return cancels().jobs(); }

}
