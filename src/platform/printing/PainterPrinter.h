#pragma once

#include "platform/printing/PdfInMemory.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/Printer.h"

#include <QPainter>
#include <QPdfWriter>

namespace platform {

// Paints page `page` (from 0) of a document laid out in pages of `pageSize`
// at the painter's origin, and nothing outside that page: a block that the
// layout moved on to the next page would otherwise show in the margin below.
void paintDocumentPage(QPainter &painter, QTextDocument &document, int page, QSizeF pageSize);

// The font a report's text is painted in, its size in twips.
QFont paintFontOf(const PrintFont &font);

// Prints through QPainter into a PDF document in memory, for an installed
// printer by name or for a PDF file that the user names through the
// save-file dialog when the job starts. Only a document painted whole and
// checked goes on: to the print server, or under the file's name in one step
// (the old file stays as it was until then). A failed job prints nothing.
class PainterPrinter : public Printer
{
public:
    // The PDF file, or the named printer of the print server; with no server
    // (the printer is not installed) every job fails and says so.
    PainterPrinter(const QString &name, PrintSystem *server);
    ~PainterPrinter() override;

    QString deviceName() const override { return m_name; }
    QString port() const override { return m_port; }
    void setPort(const QString &port) { m_port = port; }
    // The server did not have the named printer when this device was made,
    // or gave no answer that tells its paper (isUnreached(); serverTrouble()
    // says why).
    bool isGone() const override { return m_gone; }
    bool isUnreached() const { return m_trouble != ServerTrouble::None; }
    ServerTrouble serverTrouble() const override { return m_trouble; }
    // Asks a PDF file's name, and opens the document in memory; a job that
    // was not started so starts at the first thing printed.
    bool startDoc() override;
    int pageWidth() const override;
    int pageHeight() const override;
    int textWidth(const QString &text) const override;
    int textHeight() const override;
    void printImage(const QImage &image, const QRect &twipsRect) override;
    void printDocument(const QTextDocument &document) override;

protected:
    void drawText(int x, int y, const QString &text) override;
    void endPage() override;
    JobEnd finishJob(QString &error) override;

private:
    bool askPdfFile();
    bool openDocument();
    void fail(const QString &reason);
    JobEnd completeJob(QString &error);
    void abandonJob();
    QFont paintFont() const;

    QString m_name;
    QString m_port;
    bool m_pdf = false;
    PrintSystem *m_server = nullptr; // none for the PDF file, or a printer not installed
    PageSetup m_setup;
    QString m_file; // the PDF file chosen for the job under way
    PdfInMemory m_document;
    QPdfWriter *m_writer = nullptr; // the document's, while a job is under way
    bool m_gone = false; // the named printer is not there: measures only
    ServerTrouble m_trouble = ServerTrouble::None;
    bool m_missing = false; // a job was tried on it
    QPainter m_painter;
    bool m_started = false;
    bool m_failed = false;
    bool m_cancelled = false; // the user cancelled the PDF file dialog
    bool m_pageUsed = false;
    QString m_failure;
};

}
