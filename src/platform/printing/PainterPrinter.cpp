#include "platform/printing/PainterPrinter.h"

#include "platform/files/ReplaceFileOffGuiThread.h"
#include "platform/files/SaveFileDialog.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Messages.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFontMetricsF>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace platform {

namespace {
constexpr double TwipsPerPoint = 20.0;

int toTwips(double points) { return static_cast<int>(std::lround(points * TwipsPerPoint)); }

QString fileNotWrittenText(const QString &file)
{
    return QStringLiteral("The file %1 could not be written.").arg(QDir::toNativeSeparators(file));
}

QString incompleteText() { return QStringLiteral("The pages could not all be written."); }

QString printedToFileText(const QString &file)
{
    return QStringLiteral("The document was printed to the PDF file\r\n")
        + QDir::toNativeSeparators(file);
}

QString notPrintedToFileText(const QString &file)
{
    return QStringLiteral("The document was not printed to the PDF file\r\n")
        + QDir::toNativeSeparators(file);
}

// How a PDF file that the user stopped waiting for ended, told as it comes
// in the words of a print that ended then; a file unconfirmed on the disk is
// a warning.
void tellLateEnd(
    const QString &printer, const QString &file, ReplaceResult end, const QString &error)
{
    const QString reason = error.isEmpty() ? QString() : QStringLiteral("\r\n\r\n") + error;
    const QString text = end == ReplaceResult::NotWritten
        ? QStringLiteral("Printing on %1 did not succeed.\r\n").arg(printer)
            + fileNotWrittenText(file) + QStringLiteral("\r\n") + error
        : end == ReplaceResult::Superseded ? notPrintedToFileText(file) + reason
                                           : printedToFileText(file) + reason;
    messages().show(QStringLiteral("Print"), text,
        end == ReplaceResult::Written ? InformationOkStyle : ExclamationOkStyle);
}

PageSetup pdfWriterSetup()
{
    QBuffer buffer;
    const QPdfWriter writer(&buffer);
    return { writer.pageLayout(), writer.resolution() };
}
}

PainterPrinter::PainterPrinter(const QString &name, PrintSystem *server)
    : m_name(name)
    , m_pdf(name == pdfPrinterName())
    , m_server(m_pdf ? nullptr : server)
    , m_setup(pdfWriterSetup())
{
    PrinterPaper paper { PrinterPaper::Kind::Gone, std::nullopt };
    // The question may run on after the constructor has returned: it holds
    // the server's pointer and a copy of the name, no reference to either.
    if (m_server)
        paper = askPrintServer<PrinterPaper>(
            [server = m_server, name] { return server->openPrinter(name); });
    // never a stand-in for a printer that is gone: it only measures
    m_gone = !m_pdf && paper.kind != PrinterPaper::Kind::Found;
    if (paper.kind == PrinterPaper::Kind::Trouble)
        m_trouble = paper.trouble;
    if (paper.measures)
        m_setup = pageSetupOf(*paper.measures);
}

PainterPrinter::~PainterPrinter()
{
    if (m_painter.isActive())
        m_painter.end();
}

int PainterPrinter::pageWidth() const
{
    return toTwips(m_setup.layout.paintRect(QPageLayout::Point).width());
}

int PainterPrinter::pageHeight() const
{
    return toTwips(m_setup.layout.paintRect(QPageLayout::Point).height());
}

QFont paintFontOf(const PrintFont &font)
{
    // Pixel sizes in twips: the painter is scaled to twips, so the font
    // scales with it to its size in points.
    QFont result(font.name);
    // What is left unset comes from the application's font, the windows'
    // condensed face: the report's text is its own font alone.
    result.setStretch(QFont::AnyStretch);
    result.setStyleHint(QFont::AnyStyle);
    result.setPixelSize(std::max(1, toTwips(font.size)));
    result.setBold(font.bold);
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    return result;
}

QFont PainterPrinter::paintFont() const { return paintFontOf(font()); }

int PainterPrinter::textWidth(const QString &text) const
{
    return static_cast<int>(std::lround(QFontMetricsF(paintFont()).horizontalAdvance(text)));
}

int PainterPrinter::textHeight() const
{
    return static_cast<int>(std::lround(QFontMetricsF(paintFont()).height()));
}

void PainterPrinter::fail(const QString &reason)
{
    if (!m_failed)
        m_failure = reason;
    m_failed = true;
}

bool PainterPrinter::startDoc()
{
    if (m_failed || m_cancelled)
        return false;
    if (m_started)
        return true;
    if (m_gone) {
        m_missing = true;
        return false;
    }
    if (m_pdf && !askPdfFile()) {
        m_cancelled = true; // the user chose not to print
        return false;
    }
    if (!openDocument()) {
        fail(incompleteText());
        return false;
    }
    m_painter.scale(m_setup.resolution / 1440.0, m_setup.resolution / 1440.0);
    m_started = true;
    m_pageUsed = false;
    return true;
}

// The user names the file before anything of the job is painted; no name
// is a cancel.
bool PainterPrinter::askPdfFile()
{
    SaveFileRequest request;
    request.title = QStringLiteral("Print to PDF File");
    request.filter = QStringLiteral("PDF File (*.pdf)|*.pdf");
    request.defaultExtension = QStringLiteral("pdf");
    request.initialFolder = QDir::homePath();
    request.fileName = documentName() + QStringLiteral(".pdf");
    m_file = saveFileDialog().askSaveFileName(request);
    return !m_file.isEmpty();
}

// The document goes into memory; nothing of it leaves before it is whole.
bool PainterPrinter::openDocument()
{
    m_writer = m_document.open(m_setup, documentName(), defaultDocumentName());
    return m_writer && m_painter.begin(m_writer);
}

void PainterPrinter::drawText(int x, int y, const QString &text)
{
    if (!startDoc())
        return;
    const QFont paint = paintFont();
    m_painter.setFont(paint);
    m_painter.setPen(Qt::black);
    // The position is the top of the text, as the windows give it.
    m_painter.drawText(QPointF(x, y + QFontMetricsF(paint).ascent()), text);
    m_pageUsed = true;
}

void PainterPrinter::printImage(const QImage &image, const QRect &twipsRect)
{
    if (!startDoc())
        return;
    m_painter.drawImage(QRectF(twipsRect), image);
    m_pageUsed = true;
}

void paintDocumentPage(QPainter &painter, QTextDocument &document, int page, QSizeF pageSize)
{
    painter.save();
    painter.translate(0, -page * pageSize.height());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(QPointF(0, page * pageSize.height()), pageSize);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
}

void PainterPrinter::printDocument(const QTextDocument &document)
{
    if (!startDoc())
        return;
    if (m_pageUsed)
        endPage();
    std::unique_ptr<QTextDocument> copy(document.clone());
    copy->documentLayout()->setPaintDevice(m_writer);
    copy->setDocumentMargin(0);
    const QSizeF page = m_setup.layout.paintRectPixels(m_setup.resolution).size();
    copy->setPageSize(page);
    const int pages = copy->pageCount();
    m_painter.save();
    m_painter.resetTransform(); // the layout works in the printer's own pixels
    for (int p = 0; p < pages; ++p) {
        if (p > 0)
            m_writer->newPage();
        paintDocumentPage(m_painter, *copy, p, page);
    }
    m_painter.restore();
    m_pageUsed = true;
}

// Qt refuses a new page only to a painter that is not active, or on a file in
// error: startDoc() has made the painter active on the document in memory, and
// what the memory did not take shows when the document is taken.
void PainterPrinter::endPage()
{
    if (!startDoc())
        return;
    m_writer->newPage();
    m_pageUsed = false;
}

JobEnd PainterPrinter::finishJob(QString &error)
{
    error = m_failure;
    JobEnd end = m_cancelled ? JobEnd::Cancelled
        : m_missing          ? JobEnd::PrinterMissing
        : m_failed           ? JobEnd::Failed
                             : JobEnd::Printed;
    if (end == JobEnd::Printed)
        end = completeJob(error);
    else
        abandonJob();
    if (end == JobEnd::Failed && m_pdf && !m_file.isEmpty())
        error = fileNotWrittenText(m_file) + QStringLiteral("\r\n") + error;
    m_document.close();
    m_writer = nullptr;
    m_file.clear();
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
    QByteArray pdf;
    const bool painterEnded = m_painter.end();
    if (!m_document.take(painterEnded, pdf)) {
        error = incompleteText();
        return JobEnd::Failed;
    }
    if (m_pdf) {
        // the device may be gone when a save that the user stopped waiting for ends
        const ReplaceResult saved = replaceFileOffGuiThread(m_file, pdf, &error,
            [printer = m_name, file = m_file](ReplaceResult end, const QString &lateError) {
                tellLateEnd(printer, file, end, lateError);
            });
        if (saved == ReplaceResult::Left)
            return JobEnd::Cancelled; // not printed yet: the dialog stays for another try
        if (saved == ReplaceResult::WrittenUnsynced) {
            // printed: told with the file's name, and as printed
            error = printedToFileText(m_file) + QStringLiteral("\r\n\r\n") + error;
            return JobEnd::Printed;
        }
        return saved == ReplaceResult::Written ? JobEnd::Printed : JobEnd::Failed;
    }
    const QString title = documentName();
    PrintSystem *server = m_server;
    // a job answered after the windows gave up is cancelled, not printed; the
    // question may run on after this function, so it holds the pointer and copies
    const JobAnswer answer = askPrintServer<JobAnswer>(
        [server, name = m_name, pdf, title] { return server->submitJob(name, pdf, title); });
    switch (answer.kind) {
    case JobAnswer::Kind::Taken:
        return JobEnd::Printed;
    case JobAnswer::Kind::Unconfirmed: // told as printed, so that it is not printed twice
        error = heldJobText(answer.kind, m_name);
        return JobEnd::Printed;
    case JobAnswer::Kind::NotHeld:
        error = heldJobText(answer.kind, m_name);
        return JobEnd::Failed;
    case JobAnswer::Kind::PrinterGone:
        return JobEnd::PrinterMissing;
    case JobAnswer::Kind::Trouble:
        error = jobTroubleText(answer);
        return JobEnd::Failed;
    case JobAnswer::Kind::Refused:
        break;
    }
    error = answer.reason.isEmpty() ? QStringLiteral("The print server did not take the job.")
                                    : answer.reason;
    return JobEnd::Failed;
}

// Nothing of a failed job prints: the pages painted so far are dropped.
void PainterPrinter::abandonJob()
{
    if (m_painter.isActive())
        m_painter.end();
}
}
