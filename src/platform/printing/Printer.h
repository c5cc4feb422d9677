#pragma once

#include "platform/printing/PrintSystem.h"

#include <QImage>
#include <QRect>
#include <QString>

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
// starts with startDoc(), or else with the first thing printed, and ends
// with endDoc().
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
    // The printer was not there when this device was made, or the server
    // did not tell its paper: a print run does not start on it.
    virtual bool isGone() const { return false; }

    // The name of the job under way, from which a PDF file's name is
    // proposed; endDoc() puts back the default.
    void setDocumentName(const QString &name) { m_documentName = name; }
    const QString &documentName() const { return m_documentName; }
    static QString defaultDocumentName() { return QStringLiteral("TARNO"); }

    // Starts a job under documentName(), before anything of it is laid out:
    // a PDF file's name is asked here. False when the job prints nothing (the
    // user cancelled, the printer has gone, or the document could not be
    // made); endDoc() says which.
    virtual bool startDoc() { return true; }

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

}
