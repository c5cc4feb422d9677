#include "platform/PrintSystem.h"

#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

#include <cups/cups.h>
#include <cups/pwg.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <optional>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Gives up once its time is up; libcups would wait 60 s a request.
int keepWaiting(http_t *, void *until)
{
    return Clock::now() < *static_cast<const Clock::time_point *>(until) ? 1 : 0;
}

// A connection of our own to the configured server, every wait on it bounded
// by its time: a server that takes the connection and does not answer
// (stopped by a signal, hung) would otherwise hold each request for libcups's
// timeout. Closed when it goes.
class BoundedConnection
{
public:
    explicit BoundedConnection(std::chrono::seconds allowed)
        : until(Clock::now() + allowed)
    {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
            static_cast<int>(std::max<long long>(left.count(), 1)), nullptr);
        if (m_http)
            httpSetTimeout(m_http, 0.25, keepWaiting, const_cast<Clock::time_point *>(&until));
    }
    ~BoundedConnection() { close(); }
    BoundedConnection(const BoundedConnection &) = delete;
    BoundedConnection &operator=(const BoundedConnection &) = delete;

    http_t *http() const { return m_http; }
    void close()
    {
        httpClose(m_http);
        m_http = nullptr;
    }

    const Clock::time_point until;

private:
    http_t *m_http = nullptr;
};

constexpr std::chrono::seconds AnswerTime { PrintServerAnswerSeconds };

// One short question, so that a silent server costs one bounded wait.
bool serverAnswers(http_t *http)
{
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    return answered;
}

// A question given up on: the server went silent, or the time is up.
bool late(http_t *http, const Clock::time_point &until)
{
    return Clock::now() >= until || httpGetStatus(http) == HTTP_STATUS_ERROR
        || cupsLastError() == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE;
}

int collectionInteger(ipp_t *collection, const char *name)
{
    ipp_attribute_t *attribute = ippFindAttribute(collection, name, IPP_TAG_INTEGER);
    return attribute ? ippGetInteger(attribute, 0) : 0;
}

// The printer's default paper, from its answer: the size and margins of its
// media-col-default, else the size its media-default names. Sizes are in
// hundredths of millimetres.
std::optional<PageSetup> defaultPaper(ipp_t *response)
{
    int width = 0;
    int length = 0;
    QMarginsF margins;
    if (ipp_attribute_t *col
        = ippFindAttribute(response, "media-col-default", IPP_TAG_BEGIN_COLLECTION)) {
        ipp_t *media = ippGetCollection(col, 0);
        ipp_attribute_t *sizeAttribute
            = ippFindAttribute(media, "media-size", IPP_TAG_BEGIN_COLLECTION);
        ipp_t *size = sizeAttribute ? ippGetCollection(sizeAttribute, 0) : nullptr;
        width = collectionInteger(size, "x-dimension");
        length = collectionInteger(size, "y-dimension");
        margins = QMarginsF(collectionInteger(media, "media-left-margin"),
                      collectionInteger(media, "media-top-margin"),
                      collectionInteger(media, "media-right-margin"),
                      collectionInteger(media, "media-bottom-margin"))
            / 100.0;
    }
    if (width <= 0 || length <= 0) {
        ipp_attribute_t *keyword = ippFindAttribute(response, "media-default", IPP_TAG_ZERO);
        const pwg_media_t *named
            = keyword ? pwgMediaForPWG(ippGetString(keyword, 0, nullptr)) : nullptr;
        if (!named)
            return std::nullopt;
        width = named->width;
        length = named->length;
        margins = QMarginsF();
    }
    const QPageSize paper(QSizeF(width / 100.0, length / 100.0), QPageSize::Millimeter, QString(),
        QPageSize::FuzzyMatch);
    return PageSetup { QPageLayout(
        paper, QPageLayout::Portrait, margins, QPageLayout::Millimeter) };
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


// Asked on our connection alone: Qt's look-up, and cupsGetNamedDest() for a
// printer it does not find, open connections with libcups's own timeouts.
PrinterPaper askPrinter(http_t *http, const QByteArray &printer, const Clock::time_point &until)
{
    ipp_t *request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    addPrinterUri(request, printer);
    static const char *const wanted[] = { "media-col-default", "media-default" };
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
        int(std::size(wanted)), nullptr, wanted);
    ipp_t *response = cupsDoRequest(http, request, "/");
    PrinterPaper paper { PrinterPaper::Kind::Found, defaultPaper(response) };
    if (late(http, until))
        paper = { PrinterPaper::Kind::Trouble, std::nullopt, ServerTrouble::Silent };
    else if (cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND)
        paper = { PrinterPaper::Kind::Gone, std::nullopt };
    // another refusal: the job that follows is told it in the server's words
    ippDelete(response);
    return paper;
}

// The answer to a job that did not go through, read on the thread that asked.
JobAnswer refusal(http_t *http, const QByteArray &printer, const Clock::time_point &until)
{
    if (Clock::now() >= until)
        return { JobAnswer::Kind::Trouble, QString(), ServerTrouble::Silent };
    const ipp_status_t status = cupsLastError();
    JobAnswer answer { JobAnswer::Kind::Refused, QString() };
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        answer.reason = QString::fromUtf8(cupsLastErrorString());
    // For a printer removed since, the words may be only a system error.
    if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND) {
        switch (askPrinter(http, printer, until).kind) {
        case PrinterPaper::Kind::Gone:
            return { JobAnswer::Kind::PrinterGone, QString() };
        case PrinterPaper::Kind::Trouble:
            return { JobAnswer::Kind::Trouble, QString(), ServerTrouble::Silent };
        case PrinterPaper::Kind::Found:
            break;
        }
    }
    return answer;
}

// Asked on our connection alone: cupsCreateJob() opens connections of its
// own, with libcups's own timeouts.
int createJob(http_t *http, const QByteArray &printer, const QByteArray &title)
{
    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    addPrinterUri(request, printer);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cupsDoRequest(http, request, resource.constData());
    ipp_attribute_t *id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    const int job
        = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && id ? ippGetInteger(id, 0) : 0;
    ippDelete(response);
    return job;
}

class CupsPrintSystem : public PrintSystem
{
public:
    // libcups only: it keeps its state for each thread.
    PrinterList listPrinters() override
    {
        PrinterList list;
        const BoundedConnection connection(AnswerTime);
        http_t *http = connection.http();
        if (!http || !serverAnswers(http)) {
            list.trouble = ServerTrouble::Silent;
            return list;
        }
        cups_dest_t *dests = nullptr;
        const int count = cupsGetDests2(http, &dests);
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
        if (late(http, connection.until))
            list = { {}, {}, {}, ServerTrouble::Silent }; // a list cut short is no answer
        return list;
    }

    PrinterPaper openPrinter(const QString &name) override
    {
        // an instance is the user's own setting of the server's printer
        const QByteArray printer = name.section(QLatin1Char('/'), 0, 0).toUtf8();
        const BoundedConnection connection(AnswerTime);
        if (!connection.http())
            return { PrinterPaper::Kind::Trouble, std::nullopt, ServerTrouble::Silent };
        return askPrinter(connection.http(), printer, connection.until);
    }

    JobAnswer submitJob(const QString &name, const QByteArray &pdf, const QString &title) override
    {
        const QByteArray printer = name.toUtf8();
        const QByteArray jobTitle = title.toUtf8();
        BoundedConnection connection(AnswerTime);
        http_t *http = connection.http();
        if (!http)
            return { JobAnswer::Kind::Trouble, QString(), ServerTrouble::Silent };
        const int job = createJob(http, printer, jobTitle);
        bool handed = job > 0
            && cupsStartDocument(
                   http, printer.constData(), job, jobTitle.constData(), CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE
            && cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()))
                == HTTP_STATUS_CONTINUE;
        // the document is finished even after a failed write, so that the
        // connection can carry the cancel
        if (job > 0)
            handed = cupsFinishDocument(http, printer.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE
                && handed;
        if (handed)
            return {};
        const JobAnswer answer = refusal(http, printer, connection.until);
        connection.close();
        if (job > 0)
            cancel(printer, job);
        return answer;
    }

private:
    // Nothing of a job cut short prints; a silent server gets a second more.
    static void cancel(const QByteArray &printer, int job)
    {
        const BoundedConnection connection(std::chrono::seconds(1));
        if (connection.http())
            cupsCancelJob2(connection.http(), printer.constData(), job, 0);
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

PrintSystem &cupsPrintSystem()
{
    static CupsPrintSystem system;
    return system;
}

}
