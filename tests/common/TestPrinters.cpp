#include "common/TestPrinters.h"

#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterSource.h"

#include <memory>

namespace platform {

namespace {

// The test's recorders as the only printers; the server is never asked.
class StandInPrinters : public PrinterSource
{
public:
    void setPrinters(const std::vector<Printer *> &printers)
    {
        m_printers = printers;
        m_absent.reset();
    }

    void lookUp() override { }
    ServerTrouble lookUpTrouble() const override { return ServerTrouble::None; }

    QStringList names() override
    {
        QStringList names;
        for (const Printer *printer : m_printers)
            names.append(printer->deviceName());
        return names;
    }

    QString defaultName() override { return m_printers.front()->deviceName(); }

    std::shared_ptr<Printer> device(const QString &name) override
    {
        // a recorder is the test's own: the run only points at it
        for (Printer *printer : m_printers) {
            if (printer->deviceName() == name)
                return std::shared_ptr<Printer>(std::shared_ptr<Printer>(), printer);
        }
        // as a printer that is not installed: every job on it fails
        if (!m_absent || m_absent->deviceName() != name)
            m_absent = std::make_shared<PainterPrinter>(name, nullptr);
        return m_absent;
    }

private:
    std::vector<Printer *> m_printers;
    std::shared_ptr<PainterPrinter> m_absent;
};

}

void installTestPrinters(const std::vector<Printer *> &printers)
{
    static StandInPrinters standIns;
    standIns.setPrinters(printers);
    installPrinterSource(printers.empty() ? nullptr : &standIns);
}

}
