#include "platform/printing/Printer.h"

#include "platform/windows/Messages.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/StandInPrinters.h"
#include "platform/printing/PainterPrinter.h"
#include "platform/windows/Twips.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace platform {

void Printer::printLine(const std::vector<PrintItem> &items)
{
    int x = m_x;
    for (const PrintItem &item : items) {
        if (item.x >= 0)
            x = item.x;
        drawText(x, m_y, item.text);
        x += textWidth(item.text);
    }
    m_x = 0;
    m_y += textHeight();
}

void Printer::newPage()
{
    endPage();
    ++m_page;
    m_x = 0;
    m_y = 0;
}

bool Printer::endDoc()
{
    m_error.clear();
    m_end = finishJob(m_error);
    m_documentName = defaultDocumentName();
    m_page = 1;
    m_pageCount = 0;
    m_x = 0;
    m_y = 0;
    return m_end == JobEnd::Printed;
}

void Printer::printWindow(QWidget &window)
{
    const QImage image = window.grab().toImage();
    const QRect place(m_x, m_y, pixelsToTwips(window.width()), pixelsToTwips(window.height()));
    printImage(image, place);
}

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
    PrintSystem &system = server();
    g_installed = askPrintServer<PrinterList>([&system] { return system.listPrinters(); });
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

QString failureText(const QString &printer, const QString &reason)
{
    return QStringLiteral("Printing on %1 did not succeed.\r\n%2").arg(printer, reason);
}

QString missingText(const MissingPrinterTexts &texts, const QString &name, ServerTrouble trouble)
{
    switch (trouble) {
    case ServerTrouble::None:
        break;
    case ServerTrouble::Silent:
        return texts.silent.arg(name);
    case ServerTrouble::Unreachable:
        return texts.unreachable.arg(name);
    case ServerTrouble::Refused:
        return texts.refused.arg(name);
    }
    return texts.notFound.arg(name);
}

void showFailure(const QString &printer, const QString &reason)
{
    showMessage("Print", failureText(printer, reason).toStdString(), ExclamationOkStyle);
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
        showMessage(
            "Print", serverTroubleText(ServerTrouble::Refused).toStdString(), ExclamationOkStyle);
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
    showFailure(name, missingText(texts, name, lookUpTrouble()));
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
    showFailure(name, missingText(texts, name, device->serverTrouble()));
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
            showMessage("Print", printer.printedNotice().toStdString(), ExclamationOkStyle);
        return true;
    }
    if (printer.cancelled())
        return false;
    if (!printer.printerMissing()) {
        showFailure(printer.deviceName(), printer.errorText());
        return false;
    }
    // a printer the last look-up did not list is out of reach for the same reason
    ServerTrouble trouble = printer.serverTrouble();
    if (trouble == ServerTrouble::None && !printerNames().contains(printer.deviceName()))
        trouble = lookUpTrouble();
    showFailure(printer.deviceName(), missingText(texts, printer.deviceName(), trouble));
    return false;
}

}
