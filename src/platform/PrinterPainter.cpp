/*
 * Runs one print job at a time on a QPrinter, which is either a printer opened through the
 * PrintSystem or a PDF file chosen in a save dialog, with a QPainter scaled so that all
 * coordinates are in twips. Every drawing call first goes through begin(), which starts the
 * painter on first use and refuses any further work once the job has failed, been cancelled or
 * found its printer gone. Failures are recorded as flags plus the first reason, not thrown.
 * finishJob reads those flags to choose completeJob or abandonJob, then resets them for the next
 * job. For a real printer the pages go to a spool PDF, which is handed to the server and then
 * removed.
 */
#include "platform/PrinterPainter.h"

#include "platform/PrintSystem.h"
#include "platform/SaveFileDialog.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace platform {

namespace {
// A twip is a twentieth of a point, so 72 points make 1440 twips, one inch.
constexpr double TwipsPerPoint = 20.0;

int toTwips(double points)
{
    // Rounds to the nearest twip: 10.5 pt gives 210, and 0.03 pt gives 0.6, which rounds to 1.
    return static_cast<int>(std::lround(points * TwipsPerPoint));
}

QString fileNotWrittenText(const QString &file)
{
    return QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(file));
}

// What a job wrote and did not finish; never a device or a folder of that name.
void removeWritten(const QString &file)
{
    if (QFileInfo(file).isFile())
        QFile::remove(file);
}
}

PainterPrinter::PainterPrinter(const QString &name, PrintSystem *server)
    : m_name(name)
    , m_pdf(name == pdfPrinterName())
    , m_server(m_pdf ? nullptr : server)
{
    // Only a non-PDF name gets a server, so m_gone is set only when a real printer could not be
    // opened, never for the PDF choice.
    if (m_server)
        m_printer = m_server->openPrinter(name);
    m_gone = !m_pdf && !m_printer;
    if (m_printer)
        m_printer->setOutputFileName(m_spool.filePath(QStringLiteral("job.pdf")));
    if (!m_printer) {
        // never a stand-in for the printer that is gone: it only measures
        m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        // The PDF choice and a gone printer both get this device, so page sizes and font metrics
        // still have something to answer from.
        m_printer->setOutputFormat(QPrinter::PdfFormat);
    }
}

PainterPrinter::~PainterPrinter()
{
    // Ends a painter that is still active when the object dies, for a job that was never finished.
    if (m_painter.isActive())
        m_painter.end();
}

int PainterPrinter::pageWidth() const
{
    // The printable area, not the paper: a paint rect 540 points wide reports 10800 twips.
    return toTwips(m_printer->pageLayout().paintRectPoints().width());
}

int PainterPrinter::pageHeight() const
{
    return toTwips(m_printer->pageLayout().paintRectPoints().height());
}

QFont PainterPrinter::paintFont() const
{
    // Pixel sizes in twips: the painter is scaled to twips, so the font
    // scales with it to its size in points.
    QFont result(font().name);
    // At least 1, because setPixelSize does not accept 0, and a size below 0.025 pt rounds to 0
    // twips.
    result.setPixelSize(std::max(1, toTwips(font().size)));
    result.setBold(font().bold);
    result.setItalic(font().italic);
    result.setUnderline(font().underline);
    return result;
}

int PainterPrinter::textWidth(const QString &text) const
{
    // The font's pixel units are twips, so the width is in twips, like the drawing coordinates.
    return static_cast<int>(std::lround(QFontMetricsF(paintFont()).horizontalAdvance(text)));
}

int PainterPrinter::textHeight() const
{
    return static_cast<int>(std::lround(QFontMetricsF(paintFont()).height()));
}

void PainterPrinter::fail(const QString &reason)
{
    // Only the first reason is kept; later failures set the flag again but do not overwrite the
    // text.
    if (!m_failed)
        m_failure = reason;
    m_failed = true;
}

bool PainterPrinter::begin()
{
    // Checked on every call, so one failure or cancellation silently stops every later drawing
    // call in the same job.
    if (m_failed || m_cancelled)
        return false;
    if (m_started)
        return true;
    if (m_gone) {
        // This sets m_missing rather than m_failed, so finishJob reports PrinterMissing.
        m_missing = true;
        return false;
    }
    // The file is asked for only at the first drawing call, so a job that draws nothing never
    // opens the dialog.
    if (m_pdf) {
        SaveFileRequest request;
        request.title = QStringLiteral("Print to PDF File");
        request.filter = QStringLiteral("PDF File (*.pdf)|*.pdf");
        request.defaultExtension = QStringLiteral("pdf");
        request.initialFolder = QDir::homePath();
        request.fileName = documentName() + QStringLiteral(".pdf");
        const QString file = saveFileDialog().askSaveFileName(request);
        if (file.isEmpty()) {
            m_cancelled = true; // the user chose not to print
            return false;
        }
        m_printer->setOutputFileName(file);
    }
    m_printer->setDocName(documentName());
    if (!m_painter.begin(m_printer.get())) {
        fail(m_pdf ? fileNotWrittenText(m_printer->outputFileName())
                   : QStringLiteral("The printer could not be started."));
        return false;
    }
    // Maps twips to device pixels: at 1200 dpi one twip is 1200/1440 = 0.833 pixels, so x = 1440
    // lands one inch in.
    m_painter.scale(m_printer->resolution() / 1440.0, m_printer->resolution() / 1440.0);
    m_started = true;
    m_pageUsed = false;
    return true;
}

void PainterPrinter::drawText(int x, int y, const QString &text)
{
    if (!begin())
        return;
    const QFont paint = paintFont();
    m_painter.setFont(paint);
    m_painter.setPen(Qt::black);
    // The position is the top of the text, as the windows give it.
    m_painter.drawText(QPointF(x, y + QFontMetricsF(paint).ascent()), text);
    // Marks the page as holding something, so that printDocument starts its document on a fresh
    // page.
    m_pageUsed = true;
}

void PainterPrinter::printImage(const QImage &image, const QRect &twipsRect)
{
    if (!begin())
        return;
    m_painter.drawImage(QRectF(twipsRect), image);
    m_pageUsed = true;
}

// The laid-out document is one tall strip, so page p is moved up by p page heights and clipped to
// its own slice. With 1000-pixel pages, page 2 draws strip 2000 to 3000 at the top. save and
// restore give the caller back its transform and clip.
void paintDocumentPage(QPainter &painter, QTextDocument &document, int page, QSizeF pageSize)
{
    painter.save();
    painter.translate(0, -page * pageSize.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * pageSize.height()), pageSize);
    // Text is forced to black, whatever the palette would give.
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void PainterPrinter::printDocument(const QTextDocument &document)
{
    if (!begin())
        return;
    if (m_pageUsed)
        endPage();
    // A clone, so the caller's document keeps its own layout device, page size and margin.
    std::unique_ptr<QTextDocument> copy(document.clone());
    // The layout uses the printer's metrics, so line breaks match the printed font sizes.
    copy->documentLayout()->setPaintDevice(m_printer.get());
    copy->setDocumentMargin(0);
    const QSizeF page = m_printer->pageLayout().paintRectPixels(m_printer->resolution()).size();
    copy->setPageSize(page);
    const int pages = copy->pageCount();
    m_painter.save();
    m_painter.resetTransform(); // the layout works in the printer's own pixels
    for (int p = 0; p < pages; ++p) {
        // Page 0 goes on the page already current, and each later page needs newPage. A refusal
        // stops the rest of the document.
        if (p > 0 && !m_printer->newPage()) {
            fail(QStringLiteral("The printer did not take a new page."));
            break;
        }
        paintDocumentPage(m_painter, *copy, p, page);
    }
    m_painter.restore();
    // The last document page counts as used, so text drawn next shares it, while another document
    // would start fresh.
    m_pageUsed = true;
}

void PainterPrinter::endPage()
{
    if (!begin())
        return;
    if (!m_printer->newPage())
        fail(QStringLiteral("The printer did not take a new page."));
    m_pageUsed = false;
}

JobEnd PainterPrinter::finishJob(QString &error)
{
    error = m_failure;
    // Cancelled outranks a missing printer, which outranks a failure; only a job with none of
    // these is completed.
    JobEnd end = m_cancelled ? JobEnd::Cancelled
        : m_missing          ? JobEnd::PrinterMissing
        : m_failed           ? JobEnd::Failed
                             : JobEnd::Printed;
    if (end == JobEnd::Printed)
        end = completeJob(error);
    else
        abandonJob();
    m_started = false;
    m_failed = false;
    m_missing = false;
    m_cancelled = false;
    m_pageUsed = false;
    m_failure.clear();
    return end;
}

JobEnd PainterPrinter::completeJob(QString &error)
{
    if (!m_started)
        return JobEnd::Printed; // nothing was printed, and nothing failed
    const QString file = m_printer->outputFileName();
    // Ending the painter finishes the output. If that fails, the partial file is removed.
    if (!m_painter.end()) {
        removeWritten(file);
        error = QStringLiteral("The printer did not take the job.");
        return JobEnd::Failed;
    }
    if (m_pdf) {
        // A missing or empty file has size 0 and counts as failed, even when the painter ended
        // without error.
        if (QFileInfo(file).size() > 0)
            return JobEnd::Printed;
        removeWritten(file);
        error = fileNotWrittenText(file);
        return JobEnd::Failed;
    }
    const JobAnswer answer = m_server->submitJob(m_name, file, documentName());
    // The spool file is removed whatever the server answered.
    removeWritten(file);
    switch (answer.kind) {
    case JobAnswer::Kind::Taken:
        return JobEnd::Printed;
    case JobAnswer::Kind::PrinterGone:
        return JobEnd::PrinterMissing;
    case JobAnswer::Kind::Refused:
        break;
    }
    error = answer.reason.isEmpty() ? QStringLiteral("The print server did not take the job.")
                                    : answer.reason;
    return JobEnd::Failed;
}

// Nothing of a failed job prints: the pages painted so far are dropped, and
// the file they went into is removed.
void PainterPrinter::abandonJob()
{
    if (!m_started)
        return;
    // abort comes before end, so the printer drops the pages instead of finishing them.
    m_printer->abort();
    if (m_painter.isActive())
        m_painter.end();
    removeWritten(m_printer->outputFileName());
}
}
