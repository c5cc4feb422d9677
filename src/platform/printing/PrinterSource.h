#pragma once

#include "platform/printing/PrintSystem.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace platform {

class Printer;

// Where the printers that a print run chooses from come from, and the device
// that prints on each: the print server's printers and the PDF file, unless
// another source is installed (a test's recorders).
class PrinterSource
{
public:
    virtual ~PrinterSource() = default;

    // Asks afresh which printers there are: what follows answers from that.
    virtual void lookUp() = 0;
    // Why the last look-up found no printers; None when it did.
    virtual ServerTrouble lookUpTrouble() const = 0;
    // The printers, in the order they are offered.
    virtual QStringList names() = 0;
    // The printer that is current until another is chosen.
    virtual QString defaultName() = 0;
    // The device that prints on the named printer, kept by the source at
    // least until it makes the next; a name it does not have gets a device
    // on which every job fails.
    virtual std::shared_ptr<Printer> device(const QString &name) = 0;
};

// Installs the source of the printers from now on (nullptr: the print
// server's); what was looked up or chosen before is forgotten, and the
// choice goes back to the default.
void installPrinterSource(PrinterSource *source);

}
