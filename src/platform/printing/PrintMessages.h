#pragma once

#include "platform/printing/PrintSystem.h"

#include <QString>

namespace platform {

// What the user is told of a chosen printer that cannot be used, %1 standing
// for its name. The printing code above words it: it says where another
// printer is chosen.
struct MissingPrinterTexts
{
    QString notFound; // the print server does not have it
    QString silent; // the print server does not answer
    QString unreachable; // nothing takes the connection to the print server
    QString refused; // the print server asks for a password, or refuses this program
};

// The message boxes of a print, each titled "Print": a printer that cannot
// be used, a job that did not print and why, and what the user must still
// know of a job that printed.

// "Printing on <printer> did not succeed." and the reason.
void showPrintFailure(const QString &printer, const QString &reason);
// A printer that cannot be used, in the words given for what the print
// server did (None: the server does not have it).
void showMissingPrinter(
    const MissingPrinterTexts &texts, const QString &printer, ServerTrouble trouble);
// The print server refuses this program its printers; the PDF file is still
// possible.
void showPrintersRefused();
// A job that printed, with something the user must know of it.
void showPrintedNotice(const QString &notice);

}
