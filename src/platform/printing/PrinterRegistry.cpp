#include "platform/printing/PrinterRegistry.h"

#include "platform/printing/PainterPrinter.h"
#include "platform/printing/StandInPrinters.h"

#include <memory>
#include <optional>

namespace platform {

namespace {
PrintSystem *g_server = nullptr; // a test's fake, else the system's own
std::optional<PrinterList> g_installed; // as the server named them last
unsigned long g_lookUps = 0; // the serial of the last look-up
QString g_chosen;
// The device of the current name; a print run keeps its own as long as it lasts.
std::shared_ptr<PainterPrinter> g_device;

PrintSystem &server() { return g_server ? *g_server : cupsPrintSystem(); }

// Off the GUI thread: a stalled server leaves the windows repainting, and
// the windows wait no longer than the bound. A refusal is passed on as it
// came.
void askServer()
{
    // the server itself, not this function's name for it: the question may
    // run on after this function has returned
    PrintSystem *system = &server();
    g_installed = askPrintServer<PrinterList>([system] { return system->listPrinters(); });
}

const PrinterList &installed()
{
    if (!g_installed)
        askServer();
    return *g_installed;
}

ServerTrouble lookUpTrouble() { return g_installed ? g_installed->trouble : ServerTrouble::None; }

QString defaultPrinterName()
{
    if (!standInPrinters().empty())
        return standInPrinters().front()->deviceName();
    const PrinterList &list = installed();
    if (!list.defaultName.isEmpty())
        return list.defaultName;
    return list.names.isEmpty() ? pdfPrinterName() : list.names.front();
}

// A test's recorder is the test's own: the run only points at it.
std::shared_ptr<Printer> testPrinter(Printer *printer)
{
    return std::shared_ptr<Printer>(std::shared_ptr<Printer>(), printer);
}

std::shared_ptr<PainterPrinter> systemDevice(const QString &name)
{
    if (!g_device || g_device->deviceName() != name) {
        const bool present = standInPrinters().empty() && printerNames().contains(name);
        // made whole before it is the current device: it asks the server its paper
        auto made = std::make_shared<PainterPrinter>(name, present ? &server() : nullptr);
        g_device = made;
    }
    std::shared_ptr<PainterPrinter> device = g_device;
    if (standInPrinters().empty())
        device->setPort(installed().locations.value(name));
    return device;
}

Printer *testPrinterNamed(const QString &name)
{
    for (Printer *printer : standInPrinters()) {
        if (printer->deviceName() == name)
            return printer;
    }
    return nullptr;
}

std::shared_ptr<Printer> currentDevice()
{
    const QString name = currentPrinterName();
    if (Printer *printer = testPrinterNamed(name))
        return testPrinter(printer);
    return systemDevice(name);
}
}

QString pdfPrinterName() { return QStringLiteral("PDF file"); }

PrinterLookUp lookUpPrinters()
{
    g_device.reset(); // a fresh device for the printers as they are now
    g_installed.reset();
    // a look-up made meanwhile, while this one waits, leaves this one none to serve
    const unsigned long serial = ++g_lookUps;
    if (!standInPrinters().empty())
        return PrinterLookUp(serial);
    askServer();
    // the PDF file stands in for the server's printers: the user learns why
    if (lookUpTrouble() == ServerTrouble::Refused && g_chosen.isEmpty())
        showPrintersRefused();
    return PrinterLookUp(serial);
}

QStringList printerNames()
{
    QStringList names;
    if (!standInPrinters().empty()) {
        for (const Printer *printer : standInPrinters())
            names.append(printer->deviceName());
        return names;
    }
    names = installed().names;
    names.append(pdfPrinterName());
    return names;
}

QString currentPrinterName() { return g_chosen.isEmpty() ? defaultPrinterName() : g_chosen; }

void setCurrentPrinterName(const QString &name) { g_chosen = name; }

Printer &currentPrinter() { return *currentDevice(); }

bool checkCurrentPrinter(const MissingPrinterTexts &texts)
{
    const QString name = currentPrinterName();
    if (printerNames().contains(name))
        return true;
    showMissingPrinter(texts, name, lookUpTrouble());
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
    if (Printer *printer = testPrinterNamed(name))
        return PrintRun(testPrinter(printer));
    // A printer of the look-up may have gone since, or the server fallen
    // silent before it told the paper: its device says so.
    std::shared_ptr<PainterPrinter> device = systemDevice(name);
    if (!device->isGone())
        return PrintRun(std::move(device));
    showMissingPrinter(texts, name, device->serverTrouble());
    return {};
}

void installPrintSystem(PrintSystem *server)
{
    g_server = server;
    g_installed.reset();
    ++g_lookUps; // no look-up of another server serves a run
    g_device.reset();
    g_chosen.clear();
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
        trouble = lookUpTrouble();
    showMissingPrinter(texts, printer.deviceName(), trouble);
    return false;
}

}
