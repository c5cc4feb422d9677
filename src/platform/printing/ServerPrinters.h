#pragma once

#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterSource.h"

#include <memory>
#include <optional>

namespace platform {

// The program's printers: those the print server has, then the PDF file.
class ServerPrinters : public PrinterSource
{
public:
    // The server asked from now: a test's fake, or nullptr for the system's
    // own. What the one before said is forgotten.
    void setServer(PrintSystem *server);
    // Forgets the printers the server named and the device made for one.
    void forget();

    void lookUp() override;
    ServerTrouble lookUpTrouble() const override;
    QStringList names() override;
    QString defaultName() override;
    std::shared_ptr<Printer> device(const QString &name) override;

private:
    PrintSystem &server();
    void askServer();
    const PrinterList &installed();

    PrintSystem *m_server = nullptr; // a test's fake, else the system's own
    std::optional<PrinterList> m_installed; // as the server named them last
    // The device of the current name; a print run keeps its own as long as it lasts.
    std::shared_ptr<PainterPrinter> m_device;
};

}
