#include "platform/PrintSystem.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace platform {

namespace {

// How long the server may take to answer the first question of a look-up.
// libcups itself waits 60 s a request, and a listing makes several.
constexpr double AnswerSeconds = 5.0;

// A server that takes the connection but does not answer (stopped by a
// signal, hung) would hold every request for libcups's own timeout; it is
// asked one short question on a connection of our own first.
bool serverAnswers()
{
    http_t *http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(),
        1, static_cast<int>(AnswerSeconds * 1000), nullptr);
    if (!http)
        return false;
    httpSetTimeout(http, AnswerSeconds, [](http_t *, void *) { return 0; }, nullptr);
    ipp_t *response = cupsDoRequest(http, ippNewRequest(IPP_OP_CUPS_GET_DEFAULT), "/");
    const bool answered = response != nullptr || httpGetStatus(http) != HTTP_STATUS_ERROR;
    ippDelete(response);
    httpClose(http);
    return answered;
}

// While the server takes connections and does not answer, libcups is pointed
// at a server that refuses at once: Qt asks it again for every printer device
// it makes (a PDF file's too), each time with libcups's own timeouts. Every
// look-up asks the configured server afresh.
class StalledServerDetour
{
public:
    void end()
    {
        if (!m_active)
            return;
        cupsSetServer(nullptr); // back to the configured one
        m_active = false;
    }
    void begin()
    {
        cupsSetServer("/nonexistent/print-server-not-answering");
        m_active = true;
    }

private:
    bool m_active = false;
};

class CupsPrintSystem : public PrintSystem
{
public:
    PrinterList listPrinters() override
    {
        PrinterList list;
        m_detour.end();
        if (!serverAnswers()) {
            m_detour.begin();
            list.answered = false;
            return list;
        }
        for (const QPrinterInfo &info : QPrinterInfo::availablePrinters()) {
            list.names.append(info.printerName());
            list.locations.insert(info.printerName(), info.location());
        }
        // A server that gave no list (stopped, or stalled past its timeout)
        // is not asked a second time in the same look-up.
        if (!list.names.isEmpty())
            list.defaultName = QPrinterInfo::defaultPrinterName();
        return list;
    }

    std::unique_ptr<QPrinter> openPrinter(const QString &name) override
    {
        const QPrinterInfo info = QPrinterInfo::printerInfo(name);
        if (info.isNull())
            return nullptr;
        const QPrinter native(info, QPrinter::HighResolution);
        // Qt keeps its default printer, or a PDF file, when it cannot have
        // the one asked for.
        if (native.outputFormat() != QPrinter::NativeFormat || native.printerName() != name)
            return nullptr;
        // The job is painted into a file of our own and handed over only
        // once it is whole: Qt's own device sends whatever was painted when
        // it ends, a failed job too, and drops the server's answer.
        auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
        device->setOutputFormat(QPrinter::PdfFormat);
        device->setResolution(native.resolution());
        device->setPageLayout(native.pageLayout());
        device->setColorMode(native.colorMode());
        return device;
    }

    JobAnswer submitJob(const QString &name, const QString &pdfFile, const QString &title) override
    {
        const QByteArray printer = name.toUtf8();
        const QByteArray file = QFile::encodeName(pdfFile);
        const QByteArray jobTitle = title.toUtf8();
        if (cupsPrintFile2(CUPS_HTTP_DEFAULT, printer.constData(), file.constData(),
                jobTitle.constData(), 0, nullptr)
            > 0)
            return {};
        // read right after the request that handed this job over
        const ipp_status_t status = cupsLastError();
        JobAnswer answer;
        answer.kind = JobAnswer::Kind::Refused;
        if (status > IPP_STATUS_OK_EVENTS_COMPLETE)
            answer.reason = QString::fromUtf8(cupsLastErrorString());
        // For a printer removed since, the words may be only a system error.
        if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND) {
            cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr);
            if (!dest)
                return { JobAnswer::Kind::PrinterGone, QString() };
            cupsFreeDests(1, dest);
        }
        return answer;
    }

private:
    StalledServerDetour m_detour;
};

}

PrintSystem &cupsPrintSystem()
{
    static CupsPrintSystem system;
    return system;
}

}
