#include "platform/PrintSystem.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

#include <algorithm>
#include <chrono>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Gives up once its time is up; libcups would wait 60 s a request.
int keepWaiting(http_t *, void *until)
{
    return Clock::now() < *static_cast<const Clock::time_point *>(until) ? 1 : 0;
}

// A connection of our own to the configured server, every wait on it bounded
// by `until`: a server that takes the connection and does not answer (stopped
// by a signal, hung) would otherwise hold each request for libcups's timeout.
http_t *connectUntil(const Clock::time_point &until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
        static_cast<int>(std::max<long long>(left.count(), 1)), nullptr);
    if (http)
        httpSetTimeout(http, 0.25, keepWaiting, const_cast<Clock::time_point *>(&until));
    return http;
}

// One short question, so that a silent server costs one bounded wait.
bool serverAnswers(http_t *http)
{
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    return answered;
}

QString notAnsweredText()
{
    return QStringLiteral("The print server did not answer within %1 seconds.")
        .arg(PrintServerAnswerSeconds);
}

// The answer to a job that did not go through, read on the thread that asked.
JobAnswer refusal(http_t *http, const QByteArray &printer, bool late)
{
    if (late)
        return { JobAnswer::Kind::Refused, notAnsweredText() };
    const ipp_status_t status = cupsLastError();
    JobAnswer answer { JobAnswer::Kind::Refused, QString() };
    if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
        answer.reason = QString::fromUtf8(cupsLastErrorString());
    // For a printer removed since, the words may be only a system error.
    if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND) {
        cups_dest_t *dest = cupsGetNamedDest(http, printer.constData(), nullptr);
        if (!dest)
            return { JobAnswer::Kind::PrinterGone, QString() };
        cupsFreeDests(1, dest);
    }
    return answer;
}

// Asked on our connection alone: cupsCreateJob() opens connections of its
// own, with libcups's own timeouts.
int createJob(http_t *http, const QByteArray &printer, const QByteArray &title)
{
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", ippPort(),
        "/printers/%s", printer.constData());
    ipp_t *request = ippNewRequest(IPP_OP_CREATE_JOB);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(
        request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "job-name", nullptr, title.constData());
    const QByteArray resource = "/printers/" + printer;
    ipp_t *response = cupsDoRequest(http, request, resource.constData());
    ipp_attribute_t *id = ippFindAttribute(response, "job-id", IPP_TAG_INTEGER);
    const int job = cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE && id ? ippGetInteger(id, 0) : 0;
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
        const Clock::time_point until = Clock::now() + std::chrono::seconds(PrintServerAnswerSeconds);
        http_t *http = connectUntil(until);
        if (!http || !serverAnswers(http)) {
            httpClose(http);
            list.answered = false;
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
        httpClose(http);
        return list;
    }

    std::optional<PageSetup> openPrinter(const QString &name) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return std::nullopt;
        const QPrinter native(info, QPrinter::HighResolution);
        // Qt keeps its default printer, or a PDF file, when it cannot have
        // the one asked for.
        if (native.outputFormat() != QPrinter::NativeFormat || native.printerName() != name)
            return std::nullopt;
        return PageSetup { native.pageLayout(), native.resolution() };
    }

    JobAnswer submitJob(const QString &name, const QByteArray &pdf, const QString &title) override
    {
        const QByteArray printer = name.toUtf8();
        const QByteArray jobTitle = title.toUtf8();
        const Clock::time_point until = Clock::now() + std::chrono::seconds(PrintServerAnswerSeconds);
        http_t *http = connectUntil(until);
        if (!http)
            return { JobAnswer::Kind::Refused, notAnsweredText() };
        const int job = createJob(http, printer, jobTitle);
        bool handed = job > 0
            && cupsStartDocument(http, printer.constData(), job, jobTitle.constData(),
                   CUPS_FORMAT_PDF, 1)
                == HTTP_STATUS_CONTINUE
            && cupsWriteRequestData(http, pdf.constData(), size_t(pdf.size()))
                == HTTP_STATUS_CONTINUE;
        // the document is finished even after a failed write, so that the
        // connection can carry the cancel
        if (job > 0)
            handed = cupsFinishDocument(http, printer.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE
                && handed;
        if (handed) {
            httpClose(http);
            return {};
        }
        const JobAnswer answer = refusal(http, printer, Clock::now() >= until);
        httpClose(http);
        if (job > 0)
            cancel(printer, job);
        return answer;
    }

private:
    // Nothing of a job cut short prints; a silent server gets a second more.
    static void cancel(const QByteArray &printer, int job)
    {
        const Clock::time_point until = Clock::now() + std::chrono::seconds(1);
        if (http_t *http = connectUntil(until)) {
            cupsCancelJob2(http, printer.constData(), job, 0);
            httpClose(http);
        }
    }
};

}

PrintSystem &cupsPrintSystem()
{
    static CupsPrintSystem system;
    return system;
}

}
