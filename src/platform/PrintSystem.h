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

// What the program asks of the system's print server. Tests put a fake in
// its place (installPrintSystem() in Printer.h).
class PrintSystem
{
public:
    virtual ~PrintSystem() = default;

    // Asks the server for its printers; a stalled server makes this wait.
    virtual PrinterList listPrinters() = 0;
    // A device that prints on the named printer and on no other, or none
    // when the server does not have that printer now.
    virtual std::unique_ptr<QPrinter> openPrinter(const QString &name) = 0;
    // Why the server did not take the job that the named printer's device
    // has just ended, in the server's words; empty when it took it.
    virtual QString jobRefusal(const QString &name) = 0;
};

// The system's own print server (CUPS, through Qt and libcups).
PrintSystem &cupsPrintSystem();

}
