/*
 * Holds the program's printer state in module globals: test printers that replace the server, a
 * fake or CUPS print system, the server's last printer list, the chosen name and one cached device
 * for the current name. A Printer keeps a cursor (m_x, m_y) and a page number that the drawing
 * calls move. startPrintRun refreshes the list unless a look-up made just before is still unspent,
 * checks the current name and builds its device; endPrintJob ends the document and shows why it
 * failed, if it did.
 */
#include "platform/Printer.h"

#include "platform/Messages.h"
#include "platform/PrintSystem.h"
#include "platform/PrinterPainter.h"
#include "platform/Twips.h"
#include "platform/WaitOffGuiThread.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace platform {

void Printer::printLine(const std::vector<PrintItem> &items)
{
    // An item with a negative x continues where the previous one ended; the first such item starts
    // at the cursor.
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
    // After the job ends, the name, page counters and cursor go back to their starting values, so
    // the next document starts fresh; only a job that ended as Printed counts as success.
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
    // The window is placed at the cursor, its pixel size turned into twips.
    const QRect place(m_x, m_y, pixelsToTwips(window.width()), pixelsToTwips(window.height()));
    printImage(image, place);
}

namespace {
std::vector<Printer *> g_testPrinters;
PrintSystem *g_server = nullptr; // a test's fake, else the system's own
std::optional<PrinterList> g_installed; // as the server named them last
// Set once a print run has used the last look-up, so the next run asks the server again.
bool g_lookUpSpent = true; // the last look-up has served a print run, or none
QString g_chosen;
std::unique_ptr<PainterPrinter> g_device; // the device of the current name

PrintSystem &server()
{
    return g_server ? *g_server : cupsPrintSystem();
}

// Off the GUI thread: a stalled server leaves the windows repainting, and
// the windows wait no longer than the bound. A refusal is passed on as it
// came.
void askServer()
{
    PrintSystem &system = server();
    // A server that gives no answer within the deadline leaves an empty list marked silent, so the
    // windows are not held up again until the next look-up.
    g_installed = askOffGuiThread<PrinterList>(
        printServerDeadline(), [&system] { return system.listPrinters(); })
                      .value_or(PrinterList { {}, {}, {}, ServerTrouble::Silent });
}

const PrinterList &installed()
{
    // The server is asked at most once until the cached list is reset.
    if (!g_installed)
        askServer();
    return *g_installed;
}

QString defaultPrinterName()
{
    // Test printers come first, then the server's default, then its first printer, and the PDF
    // file only when the server lists none.
    if (!g_testPrinters.empty())
        return g_testPrinters.front()->deviceName();
    const PrinterList &list = installed();
    if (!list.defaultName.isEmpty())
        return list.defaultName;
    return list.names.isEmpty() ? pdfPrinterName() : list.names.front();
}

QString failureText(const QString &printer, const QString &reason)
{
    return QStringLiteral("Printing on %1 did not succeed.\r\n%2").arg(printer, reason);
}

QString missingText(const MissingPrinterTexts &texts, const QString &name)
{
    // The server counts as silent when the last list got no answer, or when the cached device of
    // this very name could not reach it.
    const bool serverSilent = (g_installed && !g_installed->answered())
        || (g_device && g_device->deviceName() == name && g_device->isUnreached());
    return (serverSilent ? texts.notReached : texts.notFound).arg(name);
}

void showFailure(const QString &printer, const QString &reason)
{
    showMessage("Print", failureText(printer, reason).toStdString(), ExclamationOkStyle);
}
}

QString pdfPrinterName()
{
    return QStringLiteral("PDF file");
}

void lookUpPrinters()
{
    g_device.reset(); // a fresh device for the printers as they are now
    g_installed.reset();
    // With test printers installed, no server is asked.
    if (g_testPrinters.empty())
        askServer();
    g_lookUpSpent = false;
}

void expirePrinterLookUp()
{
    g_lookUpSpent = true;
}

QStringList printerNames()
{
    QStringList names;
    if (!g_testPrinters.empty()) {
        for (const Printer *printer : g_testPrinters)
            names.append(printer->deviceName());
        return names;
    }
    names = installed().names;
    names.append(pdfPrinterName());
    return names;
}

QString currentPrinterName()
{
    return g_chosen.isEmpty() ? defaultPrinterName() : g_chosen;
}

void setCurrentPrinterName(const QString &name)
{
    g_chosen = name;
}

Printer &currentPrinter()
{
    const QString name = currentPrinterName();
    for (Printer *printer : g_testPrinters) {
        if (printer->deviceName() == name)
            return *printer;
    }
    // The device is rebuilt only when the name changes; a name the list does not hold gets no
    // print system.
    if (!g_device || g_device->deviceName() != name) {
        const bool present = g_testPrinters.empty() && printerNames().contains(name);
        g_device = std::make_unique<PainterPrinter>(name, present ? &server() : nullptr);
    }
    if (g_testPrinters.empty())
        g_device->setPort(installed().locations.value(name));
    return *g_device;
}

bool checkCurrentPrinter(const MissingPrinterTexts &texts)
{
    const QString name = currentPrinterName();
    if (printerNames().contains(name))
        return true;
    showFailure(name, missingText(texts, name));
    return false;
}

bool startPrintRun(const MissingPrinterTexts &texts)
{
    if (g_lookUpSpent)
        lookUpPrinters();
    // Marked spent at once, so only the run that follows a lookUpPrinters call uses its list.
    g_lookUpSpent = true;
    if (!checkCurrentPrinter(texts))
        return false;
    // A printer of an earlier look-up may have gone since: its device says so.
    currentPrinter();
    if (!g_testPrinters.empty() || !g_device || !g_device->isGone())
        return true;
    showFailure(g_device->deviceName(), missingText(texts, g_device->deviceName()));
    return false;
}

void installTestPrinters(const std::vector<Printer *> &printers)
{
    g_testPrinters = printers;
    g_chosen.clear();
}

void installPrintSystem(PrintSystem *server)
{
    // Every cached list, device and choice is dropped, so nothing from the previous print system
    // carries over.
    g_server = server;
    g_installed.reset();
    g_lookUpSpent = true;
    g_device.reset();
    g_chosen.clear();
}

bool endPrintJob(Printer &printer, const MissingPrinterTexts &texts)
{
    if (printer.endDoc())
        return true;
    // A cancelled job shows no message.
    if (printer.cancelled())
        return false;
    showFailure(printer.deviceName(),
        printer.printerMissing() ? missingText(texts, printer.deviceName()) : printer.errorText());
    return false;
}

}
