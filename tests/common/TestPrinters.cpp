#include "common/TestPrinters.h"

#include "platform/printing/PrinterRegistry.h"

namespace platform {

namespace {
std::vector<Printer *> g_testPrinters;
}

void installTestPrinters(const std::vector<Printer *> &printers)
{
    g_testPrinters = printers;
    setCurrentPrinterName(QString());
}

const std::vector<Printer *> &standInPrinters() { return g_testPrinters; }

}
