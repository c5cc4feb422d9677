#pragma once

#include "platform/printing/PrintSystem.h"

#include <QImage>
#include <QRect>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

class QTextDocument;
class QWidget;

namespace platform {

// The font that the next text is printed in; sizes in points.
struct PrintFont
{
    QString name = QStringLiteral("Arial");
    double size = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    bool operator==(const PrintFont &) const = default;
};

// One item of a printed line: its column stop in twips from the left edge of
// the printable area, or -1 to follow on where the previous item ended.
struct PrintItem
{
    int x = -1;
    QString text;
};

// How a print job ended: PrinterMissing when the printer was gone, or out of
// the reach of a print server that did not answer.
enum class JobEnd { Printed, Cancelled, Failed, PrinterMissing };

// What the program prints on: a page scaled in twips (1440 an inch) from the
// top left of the printable area, with a current position and font. A job
// starts with the first thing printed and ends with endDoc().
class Printer
{
public:
    virtual ~Printer() = default;

    virtual QString deviceName() const = 0;
    // Where the device sends its pages, for the message that names it; empty
    // when the system gives no such place.
    virtual QString port() const = 0;
    // Why the print server could not tell this printer's paper, where it
    // could not: the printer then prints nothing.
    virtual ServerTrouble serverTrouble() const { return ServerTrouble::None; }

    // The name of the job under way, from which a PDF file's name is
    // proposed; endDoc() puts back the default.
    void setDocumentName(const QString &name) { m_documentName = name; }
    const QString &documentName() const { return m_documentName; }
    static QString defaultDocumentName() { return QStringLiteral("TARNO"); }

    int currentX() const { return m_x; }
    int currentY() const { return m_y; }
    void setCurrentX(int twips) { m_x = twips; }
    void setCurrentY(int twips) { m_y = twips; }

    const PrintFont &font() const { return m_font; }
    void setFont(const PrintFont &font) { m_font = font; }
    void setFontName(const QString &name) { m_font.name = name; }
    void setFontSize(double points) { m_font.size = points; }
    void setFontBold(bool bold) { m_font.bold = bold; }
    void setFontItalic(bool italic) { m_font.italic = italic; }
    void setFontUnderline(bool underline) { m_font.underline = underline; }

    // The printable area, and the extent of a text in the current font.
    virtual int pageWidth() const = 0;
    virtual int pageHeight() const = 0;
    virtual int textWidth(const QString &text) const = 0;
    virtual int textHeight() const = 0;

    // Prints the items at the current Y, each at its stop, then moves to the
    // start of the next line (X 0, Y down by the text height).
    void printLine(const std::vector<PrintItem> &items);
    // Ends the page; the position goes back to the top left.
    void newPage();
    // The page of the job under way that is printed on, from 1.
    int pageNumber() const { return m_page; }
    // How many pages the job under way will have, where the program has
    // counted them (on a DryRunPrinter); 0 until then. endDoc() clears it.
    void setPageCount(int pages) { m_pageCount = pages; }
    int pageCount() const { return m_pageCount; }
    // Ends the job. False when nothing was printed: cancelled() when the user
    // chose not to print, printerMissing() when the printer was not there,
    // else errorText() says why. A job printed with something the user must
    // know of (a PDF file written that may not survive a power cut) says it
    // in printedNotice().
    bool endDoc();
    bool cancelled() const { return m_end == JobEnd::Cancelled; }
    bool printerMissing() const { return m_end == JobEnd::PrinterMissing; }
    QString errorText() const { return m_end == JobEnd::Printed ? QString() : m_error; }
    QString printedNotice() const { return m_end == JobEnd::Printed ? m_error : QString(); }

    // A picture at the given place and size, in twips.
    virtual void printImage(const QImage &image, const QRect &twipsRect) = 0;
    // A window's image at the current position, at its size on the screen.
    void printWindow(QWidget &window);
    // A formatted document on pages of its own, from the current page (a new
    // one when something is on it already); the caller still ends the job.
    virtual void printDocument(const QTextDocument &document) = 0;

protected:
    virtual void drawText(int x, int y, const QString &text) = 0;
    virtual void endPage() = 0;
    // Finishes the job; gives the reason when it failed, or what the user must
    // know of a job that printed.
    virtual JobEnd finishJob(QString &error) = 0;

private:
    int m_x = 0;
    int m_y = 0;
    int m_page = 1;
    int m_pageCount = 0;
    PrintFont m_font;
    QString m_documentName = defaultDocumentName();
    QString m_error;
    JobEnd m_end = JobEnd::Printed; // how the last job ended
};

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
