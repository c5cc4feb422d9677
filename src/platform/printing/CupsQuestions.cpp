#include "platform/printing/CupsQuestions.h"

#include <QMarginsF>

#include <cups/pwg.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <optional>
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

// A held job left on a server that went silent is taken off its queue once
// it answers again, if it does within this time.
constexpr std::chrono::seconds CancelTime { 30 };

int collectionInteger(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// A media-col: its size and margins, sizes in hundredths of millimetres.
struct Media
{
    int width = 0;
    int length = 0;
    QMarginsF margins;
};

Media mediaOf(ipp_t *media)
{
    ipp_attribute_t *sizeAttribute
        = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
    ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
    return { collectionInteger(size, "x-dimension"), collectionInteger(size, "y-dimension"),
        QMarginsF(collectionInteger(media, "media-left-margin"),
            collectionInteger(media, "media-top-margin"),
            collectionInteger(media, "media-right-margin"),
            collectionInteger(media, "media-bottom-margin")) };
}

// A paper named as lpoptions and the print dialogs name it: "A5", "Letter",
// "iso_a5_148x210mm", the first of a list such as "A5,Tray1".
const pwg_media_t *mediaNamed(const char *value)
{
    if (!value)
        return nullptr;
    const QByteArray first = QByteArray(value).split(',').front().trimmed();
    if (const pwg_media_t *media = pwgMediaForPWG(first.constData()))
        return media;
    if (const pwg_media_t *media = pwgMediaForLegacy(first.constData()))
        return media;
    return pwgMediaForPPD(first.constData());
}

// Sizes closer than a millimetre are the same paper.
constexpr int SameSize = 100;

// The margins the printer gives a paper of that size, where it names it.
std::optional<QMarginsF> marginsFor(ipp_t *response, int width, int length)
{
    ipp_attribute_t *database
        = ippFindAttribute(response, "media-col-database", IPP_TAG_BEGIN_COLLECTION);
    for (int i = 0; database && i < ippGetCount(database); ++i) {
        const Media media = mediaOf(ippGetCollection(database, i));
        // a driver's sizes in points differ a little from the named ones
        if (std::abs(media.width - width) <= SameSize
            && std::abs(media.length - length) <= SameSize)
            return media.margins;
    }
    return std::nullopt;
}

// The paper from the printer's answer: the one the destination's options
// name, else the printer's default (its media-col-default, else the size its
// media-default names).
std::optional<PaperMeasures> paperOf(ipp_t *response, const DestinationOptions &options)
{
    Media paper;
    if (ipp_attribute_t *col
        = ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION))
        paper = mediaOf(ippGetCollection(col, 0));
    const char *chosen
        = options.value("media") ? options.value("media") : options.value("PageSize");
    const pwg_media_t *named = mediaNamed(chosen);
    if (!named && (paper.width <= 0 || paper.length <= 0)) {
        ipp_attribute_t *keyword = ippFindAttribute(response, "media-default", IPP_TAG_ZERO);
        named = keyword ? pwgMediaForPWG(ippGetString(keyword, 0, nullptr)) : nullptr;
        paper.margins = QMarginsF();
        if (!named)
            return std::nullopt;
    }
    if (named
        && (std::abs(named->width - paper.width) > SameSize
            || std::abs(named->length - paper.length) > SameSize)) {
        paper.margins = marginsFor(response, named->width, named->length).value_or(paper.margins);
        paper.width = named->width;
        paper.length = named->length;
    }
    const QMarginsF margins = paper.margins / 100.0;
    PaperMeasures measures;
    measures.width = paper.width / 100.0;
    measures.height = paper.length / 100.0;
    measures.left = margins.left();
    measures.top = margins.top();
    measures.right = margins.right();
    measures.bottom = margins.bottom();
    return measures;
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

void addPrinterUri(ipp_t *request, const QByteArray &printer)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", printer.constData());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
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
PrinterPaper askPrinter(const BoundedConnection &connection, const QByteArray &printer,
    const DestinationOptions &options)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    addPrinterUri(request, printer);
    static const char *const wanted[]
        = { "media-col-default", "media-default", "media-col-database" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    ipp_t *response = cupsDoRequest(connection.http(), request, "/");
    PrinterPaper paper { PrinterPaper::Kind::Found, paperOf(response, options) };
    if (const ServerTrouble trouble = connection.trouble(); trouble != ServerTrouble::None)
        paper = { PrinterPaper::Kind::Trouble, std::nullopt, trouble };
    else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        paper = { PrinterPaper::Kind::Gone, std::nullopt };
    // another refusal: the job that follows is told it in the server's words
    ippDelete(response);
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

void cancelLater(const QByteArray &printer, int job)
{
    std::thread([printer, job] {
        askNoPassword();
        const BoundedConnection connection(CancelTime);
        if (connection.http())
            cupsCancelJob2(connection.http(), printer.constData(), job, 0);
    }).detach();
}

}
