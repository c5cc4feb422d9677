#include "platform/PrintSystem.h"

#include "platform/Printer.h"

#include <QPrinter>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace platform {

namespace {

class CupsPrintSystem : public PrintSystem
{
public:
    PrinterList listPrinters() override
    {
        PrinterList list;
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
        auto printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        // Qt keeps its default printer, or a PDF file, when it cannot have
        // the one asked for.
        if (printer->outputFormat() != QPrinter::NativeFormat || printer->printerName() != name)
            return nullptr;
        return printer;
    }

    QString jobRefusal(const QString &name) override
    {
        // Qt hands the spooled file to the server as the painter ends and
        // drops the answer; libcups keeps it for this thread until the next
        // request.
        const ipp_status_t status = cupsLastError();
        if (status <= IPP_STATUS_OK_EVENTS_COMPLETE)
            return QString();
        const QString reason = QString::fromUtf8(cupsLastErrorString());
        // For a printer removed since, libcups gives only a system error text.
        if (status == IPP_STATUS_ERROR_INTERNAL || status == IPP_STATUS_ERROR_NOT_FOUND) {
            const QByteArray printer = name.toUtf8();
            cups_dest_t *dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, printer.constData(), nullptr);
            if (!dest)
                return printerMissingText(name);
            cupsFreeDests(1, dest);
        }
        return reason.isEmpty() ? QStringLiteral("The print server did not take the job.") : reason;
    }
};

}

PrintSystem &cupsPrintSystem()
{
    static CupsPrintSystem system;
    return system;
}

}
