#pragma once

#include "platform/printing/PrintMessages.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/Printer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

// The printers the program knows of: the look-up at the print server, the
// current printer, and the print runs on it.
namespace platform {

// The name under which a PDF file is offered as one more printer; where no
// printer is installed it is the default, and the user names the file.
QString pdfPrinterName();

class PrintRun;

// One look-up of the printers, kept by whoever made it for a list it shows:
// the print run that takes it (startPrintRun()) asks the server no second
// time. It serves one run at most, and none once a later look-up is made.
class PrinterLookUp
{
public:
    PrinterLookUp() = default; // none: the run asks the server afresh
    PrinterLookUp(PrinterLookUp &&other) noexcept
        : m_serial(std::exchange(other.m_serial, 0))
    {
    }
    PrinterLookUp &operator=(PrinterLookUp &&other) noexcept
    {
        m_serial = std::exchange(other.m_serial, 0);
        return *this;
    }

private:
    friend PrinterLookUp lookUpPrinters();
    friend PrintRun startPrintRun(const MissingPrinterTexts &texts, PrinterLookUp lookUp);
    explicit PrinterLookUp(unsigned long serial)
        : m_serial(serial)
    {
    }
    unsigned long m_serial = 0; // 0: none, or taken
};

// A print run that may print: the printer it checked, kept for its jobs. A
// look-up made meanwhile (from a timer, while a job waits for the server)
// makes a new device for the current printer and leaves this one whole.
class PrintRun
{
public:
    PrintRun() = default; // stopped: nothing prints
    explicit operator bool() const { return m_printer != nullptr; }
    Printer &printer() const { return *m_printer; }

private:
    friend PrintRun startPrintRun(const MissingPrinterTexts &texts, PrinterLookUp lookUp);
    explicit PrintRun(std::shared_ptr<Printer> printer)
        : m_printer(std::move(printer))
    {
    }
    std::shared_ptr<Printer> m_printer;
};

// Asks the print server for its printers, off the GUI thread (the windows
// repaint meanwhile): printerNames() and the current printer use that answer
// until the next. A server that refuses the list is told of, where the PDF
// file then takes the place of its printers (no printer of the user's
// choice); a chosen printer is named at the print instead.
PrinterLookUp lookUpPrinters();
// The installed printers, then the PDF file.
QStringList printerNames();
// The program's current printer: the system's default printer until
// setCurrentPrinterName() chooses another, which then stays for the run.
// A chosen printer that has gone stays the current one: nothing takes its
// place unasked.
QString currentPrinterName();
void setCurrentPrinterName(const QString &name);
Printer &currentPrinter();
// True when the current printer is among the printers looked up last; else
// one message box names it and says that nothing was printed.
bool checkCurrentPrinter(const MissingPrinterTexts &texts);
// The start of a print run: the look-up given, where no later one has been
// made, else a fresh one, then checkCurrentPrinter(); a chosen printer that
// the server no longer has, or whose paper it did not tell, is named as
// there. The run prints on the printer it returns; a stopped one prints
// nothing.
PrintRun startPrintRun(const MissingPrinterTexts &texts, PrinterLookUp lookUp = {});

// Tests put a fake print server in place of the system's (nullptr puts the
// system's back); the choice goes back to the default.
void installPrintSystem(PrintSystem *server);

// Ends the job; when it failed, one message box says that nothing was
// printed and why; a job the user cancelled ends silently. Returns whether
// the job was printed.
bool endPrintJob(Printer &printer, const MissingPrinterTexts &texts);
}
