#include "platform/Printer.h"

#include "platform/Messages.h"
#include "platform/PrinterPainter.h"
#include "platform/Twips.h"

#include <QPrinterInfo>
#include <QWidget>

#include <memory>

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
    const JobEnd end = finishJob(m_error);
    m_cancelled = end == JobEnd::Cancelled;
    m_documentName = defaultDocumentName();
    m_page = 1;
    m_pageCount = 0;
    m_x = 0;
    m_y = 0;
    return end == JobEnd::Printed;
}

void Printer::printWindow(QWidget &window)
{
    const QImage image = window.grab().toImage();
    const QRect place(m_x, m_y, pixelsToTwips(window.width()), pixelsToTwips(window.height()));
    printImage(image, place);
}

namespace {
std::vector<Printer *> g_testPrinters;
QString g_chosen;
std::unique_ptr<Printer> g_device; // the device of the current name

QString defaultPrinterName()
{
    if (!g_testPrinters.empty())
        return g_testPrinters.front()->deviceName();
    const QString systemDefault = QPrinterInfo::defaultPrinterName();
    if (!systemDefault.isEmpty())
        return systemDefault;
    const QStringList installed = QPrinterInfo::availablePrinterNames();
    return installed.isEmpty() ? pdfPrinterName() : installed.front();
}
}

QString pdfPrinterName()
{
    return QStringLiteral("PDF file");
}

QStringList printerNames()
{
    QStringList names;
    if (!g_testPrinters.empty()) {
        for (const Printer *printer : g_testPrinters)
            names.append(printer->deviceName());
        return names;
    }
    names = QPrinterInfo::availablePrinterNames();
    names.append(pdfPrinterName());
    return names;
}

QString currentPrinterName()
{
    // A chosen printer that has gone away since gives way to the default.
    if (!g_chosen.isEmpty() && printerNames().contains(g_chosen))
        return g_chosen;
    return defaultPrinterName();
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
    if (!g_device || g_device->deviceName() != name)
        g_device = std::make_unique<PainterPrinter>(name);
    return *g_device;
}

void installTestPrinters(const std::vector<Printer *> &printers)
{
    g_testPrinters = printers;
    g_chosen.clear();
}

bool endPrintJob(Printer &printer)
{
    if (printer.endDoc())
        return true;
    if (printer.cancelled())
        return false;
    const QString text = QStringLiteral("Printing on %1 did not succeed.\r\n%2")
                             .arg(printer.deviceName(), printer.errorText());
    showMessage("Print", text.toStdString(), ExclamationOkStyle);
    return false;
}

}
