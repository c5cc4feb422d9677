#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>

class QPrinter;

namespace platform {

// The installed printers as the print server named them at one moment.
struct PrinterList
{
    QStringList names; // in the server's order
    QString defaultName; // empty when the server names none
    QHash<QString, QString> locations; // where each printer sends its pages, where given
    bool answered = true; // false: the server was not there, or did not answer in time
};

// The print server's answer to a job handed to it.
struct JobAnswer
{
    enum class Kind { Taken, Refused, PrinterGone };
    Kind kind = Kind::Taken;
    QString reason; // why it was refused, in the server's words; may be empty
};

// What the program asks of the system's print server. Tests put a fake in
// its place (installPrintSystem() in Printer.h).
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // Asks the server for its printers; a stalled server makes this wait.
    virtual PrinterList listPrinters() = 0;
    // A device laid out for the named printer's paper that paints a PDF
    // file, for submitJob(); none when the server does not have that printer
    // now. Never a device of another printer.
    virtual std::unique_ptr<QPrinter> openPrinter(const QString &name) = 0;
    // Hands a finished PDF file to the named printer; the answer is this
    // job's own.
    virtual JobAnswer submitJob(const QString &name, const QString &pdfFile, const QString &title)
        = 0;
};

// The system's own print server (CUPS, through Qt and libcups).
PrintSystem &cupsPrintSystem();

}
