#include "platform/printing/ServerPrinters.h"

#include "platform/printing/PrinterRegistry.h"

namespace platform {

void ServerPrinters::setServer(PrintSystem *server)
{
    m_server = server;
    forget();
}

void ServerPrinters::forget()
{
    m_installed.reset();
    m_device.reset();
}

PrintSystem &ServerPrinters::server() { return m_server ? *m_server : cupsPrintSystem(); }

// Off the GUI thread: a stalled server leaves the windows repainting, and
// the windows wait no longer than the bound. A refusal is passed on as it
// came.
void ServerPrinters::askServer()
{
    // the server itself, not this object's name for it: the question may
    // run on after this function has returned
    PrintSystem *system = &server();
    m_installed = askPrintServer<PrinterList>([system] { return system->listPrinters(); });
}

const PrinterList &ServerPrinters::installed()
{
    if (!m_installed)
        askServer();
    return *m_installed;
}

void ServerPrinters::lookUp()
{
    forget(); // a fresh device for the printers as they are now
    askServer();
}

ServerTrouble ServerPrinters::lookUpTrouble() const
{
    return m_installed ? m_installed->trouble : ServerTrouble::None;
}

QStringList ServerPrinters::names()
{
    QStringList names = installed().names;
    names.append(pdfPrinterName());
    return names;
}

QString ServerPrinters::defaultName()
{
    const PrinterList &list = installed();
    if (!list.defaultName.isEmpty())
        return list.defaultName;
    return list.names.isEmpty() ? pdfPrinterName() : list.names.front();
}

std::shared_ptr<Printer> ServerPrinters::device(const QString &name)
{
    if (!m_device || m_device->deviceName() != name) {
        const bool present = names().contains(name);
        // made whole before it is the current device: it asks the server its paper
        auto made = std::make_shared<PainterPrinter>(name, present ? &server() : nullptr);
        m_device = made;
    }
    std::shared_ptr<PainterPrinter> device = m_device;
    device->setPort(installed().locations.value(name));
    return device;
}

}
