#include "platform/printing/PrinterRegistry.h"

#include "platform/printing/PrinterSource.h"
#include "platform/printing/ServerPrinters.h"

#include <memory>

namespace platform {

namespace {
PrinterSource *g_source = nullptr; // a test's, else the print server's
unsigned long g_lookUps = 0; // the serial of the last look-up
QString g_chosen;

ServerPrinters &serverPrinters()
{
    static ServerPrinters printers;
    return printers;
}

PrinterSource &printers() { return g_source ? *g_source : serverPrinters(); }

// What was looked up or chosen among other printers serves no run: the
// printers are asked afresh, and the choice goes back to the default.
void forgetLookUpsAndChoice()
{
    serverPrinters().forget();
    ++g_lookUps;
    g_chosen.clear();
}
}

QString pdfPrinterName() { return QStringLiteral("PDF file"); }

PrinterLookUp lookUpPrinters()
{
    // a look-up made meanwhile, while this one waits, leaves this one none to serve
    const unsigned long serial = ++g_lookUps;
    printers().lookUp();
    // the PDF file stands in for the server's printers: the user learns why
    if (printers().lookUpTrouble() == ServerTrouble::Refused && g_chosen.isEmpty())
        showPrintersRefused();
    return PrinterLookUp(serial);
}

QStringList printerNames() { return printers().names(); }

QString currentPrinterName() { return g_chosen.isEmpty() ? printers().defaultName() : g_chosen; }

void setCurrentPrinterName(const QString &name) { g_chosen = name; }

Printer &currentPrinter() { return *printers().device(currentPrinterName()); }

bool checkCurrentPrinter(const MissingPrinterTexts &texts)
{
    const QString name = currentPrinterName();
    if (printerNames().contains(name))
        return true;
    showMissingPrinter(texts, name, printers().lookUpTrouble());
    return false;
}

PrintRun startPrintRun(const MissingPrinterTexts &texts, PrinterLookUp lookUp)
{
    // a look-up made for a list serves the run that follows it, and no later one
    if (lookUp.m_serial == 0 || lookUp.m_serial != g_lookUps)
        lookUpPrinters();
    if (!checkCurrentPrinter(texts))
        return {};
    const QString name = currentPrinterName();
    // A printer of the look-up may have gone since, or the server fallen
    // silent before it told the paper: its device says so.
    std::shared_ptr<Printer> device = printers().device(name);
    if (!device->isGone())
        return PrintRun(std::move(device));
    showMissingPrinter(texts, name, device->serverTrouble());
    return {};
}

void installPrintSystem(PrintSystem *server)
{
    serverPrinters().setServer(server);
    forgetLookUpsAndChoice();
}

void installPrinterSource(PrinterSource *source)
{
    g_source = source;
    forgetLookUpsAndChoice();
}

bool endPrintJob(Printer &printer, const MissingPrinterTexts &texts)
{
    if (printer.endDoc()) {
        if (!printer.printedNotice().isEmpty())
            showPrintedNotice(printer.printedNotice());
        return true;
    }
    if (printer.cancelled())
        return false;
    if (!printer.printerMissing()) {
        showPrintFailure(printer.deviceName(), printer.errorText());
        return false;
    }
    // a printer the last look-up did not list is out of reach for the same reason
    ServerTrouble trouble = printer.serverTrouble();
    if (trouble == ServerTrouble::None && !printerNames().contains(printer.deviceName()))
        trouble = printers().lookUpTrouble();
    showMissingPrinter(texts, printer.deviceName(), trouble);
    return false;
}

}
