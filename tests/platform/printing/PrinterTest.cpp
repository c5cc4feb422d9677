#include "common/FakePrintSystem.h"
#include "common/FullBuffer.h"
#include "common/PrinterRecorder.h"
#include "common/Probe.h"
#include "common/ReplaceSteps.h"
#include "common/ScriptedServices.h"
#include "common/TestPrinters.h"
#include "platform/printing/DryRunPrinter.h"
#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PdfBuffers.h"
#include "platform/printing/PrintSystem.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Twips.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

using platform::PrinterRecorder;
using platform::PrintItem;

namespace {

class PrinterTest : public testing::Test
{
protected:
    void TearDown() override { platform::installTestPrinters({}); }
    ScriptedMessages messages;
    ScriptedSaveDialog saveDialog;
};

}

TEST_F(PrinterTest, LinesPlaceItemsAtTheirStopsAndMoveDown)
{
    PrinterRecorder printer;
    printer.setCurrentY(1000);
    printer.setFontBold(true);
    printer.printLine({ { 720, "Name" }, { -1, "Tail" }, { 5000, "Value" } });
    printer.setFontBold(false);
    printer.setFontSize(12);
    printer.printLine({});
    printer.printLine({ { -1, "Next" } });
    ASSERT_TRUE(printer.endDoc());

    ASSERT_EQ(printer.pages().size(), 1u);
    const auto &texts = printer.pages()[0].texts;
    ASSERT_EQ(texts.size(), 4u);
    struct Expected
    {
        int x, y;
        const char *text;
        bool bold;
    };
    // 10 point: 100 twips a character and 230 a line; 12 point: 276 a line
    const Expected expected[] = { { 720, 1000, "Name", true }, { 1120, 1000, "Tail", true },
        { 5000, 1000, "Value", true }, { 0, 1000 + 230 + 276, "Next", false } };
    for (size_t i = 0; i < texts.size(); ++i) {
        SCOPED_TRACE(expected[i].text);
        EXPECT_EQ(texts[i].x, expected[i].x);
        EXPECT_EQ(texts[i].y, expected[i].y);
        EXPECT_EQ(texts[i].text, expected[i].text);
        EXPECT_EQ(texts[i].font.bold, expected[i].bold);
    }
    EXPECT_EQ(texts[3].font.size, 12);
    EXPECT_EQ(printer.currentX(), 0);
    EXPECT_EQ(printer.currentY(), 0); // a new job starts at the top
}

TEST_F(PrinterTest, PagesAndJobsCountOnlyOnceEnded)
{
    PrinterRecorder printer;
    printer.setPageCount(2);
    printer.printLine({ { 0, "page one" } });
    EXPECT_EQ(printer.pageNumber(), 1);
    printer.newPage();
    EXPECT_EQ(printer.pageNumber(), 2);
    EXPECT_EQ(printer.currentY(), 0);
    printer.printLine({ { 0, "page two" } });
    EXPECT_TRUE(printer.pages().empty()); // still spooling
    ASSERT_TRUE(printer.endDoc());
    EXPECT_EQ(printer.pageCount(), 0); // counted for the job that ended
    EXPECT_EQ(printer.pageNumber(), 1);
    printer.printLine({ { 0, "second job" } });
    ASSERT_TRUE(printer.endDoc());

    ASSERT_EQ(printer.pages().size(), 3u);
    EXPECT_EQ(printer.pageNumber(), 1);
    ASSERT_EQ(printer.pages()[1].texts.size(), 1u);
    EXPECT_EQ(printer.pages()[1].texts[0].text, "page two");
    EXPECT_EQ(printer.pages()[1].job, 1);
    EXPECT_EQ(printer.pages()[2].job, 2);
    EXPECT_EQ(printer.jobs(), 2);
}

TEST_F(PrinterTest, ADryRunMeasuresAsThePrinterAndPrintsNothing)
{
    PrinterRecorder printer;
    printer.setCurrentX(300);
    printer.setCurrentY(700);
    printer.setFontSize(14);
    platform::DryRunPrinter dryRun(printer);
    EXPECT_EQ(dryRun.currentX(), 300);
    EXPECT_EQ(dryRun.currentY(), 700);
    EXPECT_EQ(dryRun.font().size, 14);
    EXPECT_EQ(dryRun.pageWidth(), printer.pageWidth());
    EXPECT_EQ(dryRun.pageHeight(), printer.pageHeight());

    dryRun.setFontSize(20);
    // the recorder's 20-point characters: 200 twips wide, 460 high
    EXPECT_EQ(dryRun.textWidth("abcd"), 800);
    EXPECT_EQ(dryRun.textHeight(), 460);
    EXPECT_EQ(printer.font().size, 14);
    EXPECT_EQ(printer.textWidth("abcd"), 560);

    dryRun.printLine({ { 0, "never printed" } });
    dryRun.newPage();
    dryRun.newPage();
    dryRun.printLine({ { 0, "nor this" } });
    EXPECT_EQ(dryRun.pageNumber(), 3);
    EXPECT_TRUE(printer.endDoc());
    EXPECT_TRUE(printer.pages().empty());
    EXPECT_EQ(printer.jobs(), 0);
}

TEST_F(PrinterTest, DocumentsAndWindowImagesStartWhereTheyShould)
{
    PrinterRecorder printer;
    printer.printLine({ { 0, "heading" } });
    QTextDocument document;
    document.setPlainText("notes");
    printer.printDocument(document); // on a page of its own
    QWidget window;
    window.resize(platform::twips(1440), platform::twips(720));
    printer.newPage();
    printer.setCurrentX(100);
    printer.printWindow(window);
    ASSERT_TRUE(printer.endDoc());

    ASSERT_EQ(printer.pages().size(), 3u);
    ASSERT_EQ(printer.pages()[1].documents.size(), 1u);
    EXPECT_EQ(printer.pages()[1].documents[0]->toPlainText(), "notes");
    ASSERT_EQ(printer.pages()[2].images.size(), 1u);
    EXPECT_EQ(printer.pages()[2].images[0].rect, QRect(100, 0, 1440, 720));
}

namespace {
// The words of the code above, distinct so that a swap shows.
platform::MissingPrinterTexts missingTexts()
{
    return { "No printer %1 here; choose another.", "No answer, so %1 is out of reach.",
        "No server to reach %1 on.", "The server keeps %1 to itself." };
}

const std::string LabMissing = "Printing on Lab did not succeed.\r\nNo printer Lab here; choose "
                               "another.";

// One line on the current printer, ended as the windows end a job.
bool printOnCurrent()
{
    platform::Printer &printer = platform::currentPrinter();
    printer.printLine({ { 0, "Lake Report" } });
    return platform::endPrintJob(printer, missingTexts());
}
}

TEST_F(PrinterTest, AFailedJobPrintsNothingAndSaysWhy)
{
    PrinterRecorder printer("Office");
    printer.failNextJob("Out of paper.");
    printer.printLine({ { 0, "lost" } });
    EXPECT_FALSE(platform::endPrintJob(printer, missingTexts()));
    EXPECT_TRUE(printer.pages().empty());
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text, "Printing on Office did not succeed.\r\nOut of paper.");
    EXPECT_EQ(messages.recorded()[0].style, 48);

    printer.printLine({ { 0, "kept" } });
    EXPECT_TRUE(platform::endPrintJob(printer, missingTexts())); // the failure was for one job
    EXPECT_EQ(messages.recorded().size(), 1u);
}

TEST_F(PrinterTest, TheCurrentPrinterIsTheDefaultUntilOneIsChosen)
{
    PrinterRecorder first("First"), second("Second");
    platform::installTestPrinters({ &first, &second });
    EXPECT_EQ(platform::printerNames(), QStringList({ "First", "Second" }));
    EXPECT_EQ(&platform::currentPrinter(), &first);

    platform::setCurrentPrinterName("Second");
    EXPECT_EQ(&platform::currentPrinter(), &second);
    EXPECT_EQ(platform::currentPrinterName(), "Second");

    // a printer that is no longer there is never replaced by the default
    platform::setCurrentPrinterName("Gone");
    EXPECT_EQ(platform::currentPrinterName(), "Gone");
    EXPECT_NE(&platform::currentPrinter(), &first);
    EXPECT_FALSE(platform::checkCurrentPrinter(missingTexts()));
    EXPECT_EQ(first.jobs() + second.jobs(), 0);
}

TEST_F(PrinterTest, AJobTheServerRefusesIsReportedInItsWords)
{
    FakePrintSystem server({ "Office", "Lab" });
    server.rejectJobs("Lab");
    platform::setCurrentPrinterName("Lab");
    platform::lookUpPrinters();
    EXPECT_FALSE(printOnCurrent());
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Lab did not succeed.\r\nDestination \"Lab\" is not accepting jobs.");
    EXPECT_EQ(messages.recorded()[0].style, 48);

    platform::setCurrentPrinterName("Office");
    platform::lookUpPrinters();
    EXPECT_TRUE(printOnCurrent());
    EXPECT_EQ(messages.recorded().size(), 1u);
    ASSERT_EQ(server.jobs().size(), 1u);
    EXPECT_EQ(server.jobs()[0].printer, "Office");
    EXPECT_EQ(server.jobs()[0].title, "TARNO");
    EXPECT_TRUE(server.jobs()[0].pdf.startsWith("%PDF-"));
}

TEST_F(PrinterTest, AChosenPrinterThatHasGoneIsNamedAndNeverSwapped)
{
    struct Case
    {
        const char *when;
        bool openedBefore; // the device was set up (the confirmation names it)
    };
    const Case cases[]
        = { { "gone before the run", false }, { "gone while its confirmation is open", true } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.when);
        messages.clear();
        FakePrintSystem server({ "Office", "Lab" });
        platform::setCurrentPrinterName("Lab");
        platform::lookUpPrinters();
        if (c.openedBefore)
            platform::currentPrinter();
        server.remove("Lab");
        EXPECT_EQ(platform::currentPrinterName(), "Lab");
        EXPECT_FALSE(printOnCurrent());
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].text, LabMissing);
        EXPECT_TRUE(server.jobs().empty());
    }

    // The next run looks again: the gone printer is named before anything prints.
    messages.clear();
    FakePrintSystem server({ "Office", "Lab" });
    platform::setCurrentPrinterName("Lab");
    server.remove("Lab");
    EXPECT_FALSE(platform::startPrintRun(missingTexts()));
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text, LabMissing);
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(platform::currentPrinterName(), "Lab");
    EXPECT_TRUE(server.jobs().empty());

    platform::setCurrentPrinterName("Office"); // the user chooses again
    EXPECT_TRUE(platform::checkCurrentPrinter(missingTexts()));
    EXPECT_TRUE(printOnCurrent());
    EXPECT_EQ(server.jobsTaken("Office"), 1);
}

TEST_F(PrinterTest, TheServerIsAskedOnceALookUp)
{
    FakePrintSystem server({ "Office", "Lab" });
    platform::PrinterLookUp listed = platform::lookUpPrinters(); // as the print dialog's list
    EXPECT_EQ(platform::printerNames(), QStringList({ "Office", "Lab", "PDF file" }));
    EXPECT_EQ(platform::currentPrinterName(), "Office");
    platform::setCurrentPrinterName("Lab");
    EXPECT_TRUE(platform::startPrintRun(missingTexts(), std::move(listed)));
    EXPECT_EQ(platform::currentPrinter().port(), "ipp://localhost/printers/Lab");
    EXPECT_TRUE(printOnCurrent());
    EXPECT_EQ(server.lookUps(), 1);

    // A look-up serves one run, and none that a later look-up has overtaken
    // or that nobody gave it to.
    struct Case
    {
        const char *what;
        std::function<platform::PrinterLookUp()> lookUpGiven;
    };
    const Case cases[] = {
        { "taken by a run already", [&] { return std::move(listed); } },
        { "overtaken",
            [] {
                platform::PrinterLookUp first = platform::lookUpPrinters();
                platform::lookUpPrinters();
                return first;
            } },
        { "none given",
            [] {
                platform::lookUpPrinters();
                return platform::PrinterLookUp();
            } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        platform::PrinterLookUp given = c.lookUpGiven();
        const int before = server.lookUps();
        EXPECT_TRUE(platform::startPrintRun(missingTexts(), std::move(given)));
        EXPECT_EQ(server.lookUps(), before + 1);
    }

    // A server that does not answer costs one look-up, and takes no job.
    server.stopAnswering();
    messages.clear();
    const int before = server.lookUps();
    EXPECT_FALSE(platform::startPrintRun(missingTexts()));
    EXPECT_EQ(platform::printerNames(), QStringList({ "PDF file" }));
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Lab did not succeed.\r\nNo answer, so Lab is out of reach.");
    EXPECT_EQ(platform::currentPrinterName(), "Lab");
    EXPECT_EQ(server.lookUps(), before + 1);
    EXPECT_EQ(server.jobs().size(), 1u);
}

// A chosen printer that the server's trouble keeps out of reach is named
// with the trouble: at the look-up, or at the question for its paper that
// follows one that answered.
TEST_F(PrinterTest, APrinterOutOfReachIsNamedWithTheServersTrouble)
{
    using platform::ServerTrouble;
    struct Case
    {
        ServerTrouble trouble;
        std::string told;
    };
    const Case cases[] = {
        { ServerTrouble::Silent, "No answer, so Lab is out of reach." },
        { ServerTrouble::Unreachable, "No server to reach Lab on." },
        { ServerTrouble::Refused, "The server keeps Lab to itself." },
    };
    for (const bool listAnswered : { false, true }) {
        for (const Case &c : cases) {
            SCOPED_TRACE(testing::Message()
                << (listAnswered ? "paper" : "list") << ", trouble " << int(c.trouble));
            messages.clear();
            FakePrintSystem server({ "Office", "Lab" });
            platform::setCurrentPrinterName("Lab");
            if (!listAnswered)
                server.answerWith(c.trouble);
            platform::PrinterLookUp lookUp = platform::lookUpPrinters();
            server.answerWith(c.trouble);
            EXPECT_FALSE(platform::startPrintRun(missingTexts(), std::move(lookUp)));
            ASSERT_EQ(messages.recorded().size(), 1u);
            EXPECT_EQ(messages.recorded()[0].title, "Print");
            EXPECT_EQ(messages.recorded()[0].text, "Printing on Lab did not succeed.\r\n" + c.told);
            EXPECT_EQ(messages.recorded()[0].style, 48);
            EXPECT_EQ(server.jobsHanded(), 0);
            EXPECT_EQ(server.lookUps(), 1);
        }
    }
}

// With no printer installed, what the user prints goes to a PDF file.
TEST_F(PrinterTest, WithNoPrinterInstalledThePdfFileIsTheDefault)
{
    FakePrintSystem server({});
    QTemporaryDir dir;
    platform::lookUpPrinters();
    EXPECT_EQ(platform::printerNames(), QStringList({ "PDF file" }));
    EXPECT_EQ(platform::currentPrinterName(), "PDF file");
    EXPECT_TRUE(platform::checkCurrentPrinter(missingTexts()));
    saveDialog.answerNext(dir.filePath("notes.pdf"));
    EXPECT_TRUE(printOnCurrent());
    EXPECT_EQ(saveDialog.requests().size(), 1u);
    QFile file(dir.filePath("notes.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    EXPECT_TRUE(messages.recorded().empty());
}

// A PDF file already under its name when the folder's sync or the close
// fails is printed: the job counts, and the message says so, naming the file,
// never "did not succeed".
TEST_F(PrinterTest, APdfFileWrittenButNotConfirmedOnTheDiskIsToldAsPrinted)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    for (const platform::ReplaceStep failing :
        { platform::ReplaceStep::FolderSync, platform::ReplaceStep::Close }) {
        SCOPED_TRACE(int(failing));
        QFile::remove(pdf);
        messages.clear();
        const ReplaceStepHook hook(
            [failing](platform::ReplaceStep step) { return step == failing ? EIO : 0; });
        saveDialog.answerNext(pdf);
        platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
        printer.printLine({ { 0, "Report" } });
        EXPECT_TRUE(platform::endPrintJob(printer, missingTexts()));
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.read(5) == "%PDF-");
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, "Print");
        EXPECT_EQ(messages.recorded()[0].text,
            ("The document was printed to the PDF file\r\n" + pdf
                + "\r\n\r\nThe file is written, but the system did not confirm that it is on "
                  "the disk (Input/output error), so it may not survive a power cut.")
                .toStdString());
    }
}

TEST_F(PrinterTest, PdfFileGetsThePagesOrAClearMessage)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("out.pdf");
    struct Case
    {
        const char *name;
        QString answer; // of the save dialog
        bool printed;
        QString reason; // empty: no message at all
    };
    const Case cases[] = {
        { "file chosen", pdf, true, "" },
        { "dialog cancelled", "", false, "" },
        { "folder missing", dir.filePath("none/out.pdf"), false,
            "The file " + dir.filePath("none/out.pdf")
                + " could not be written.\r\nNo such file or directory" },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        saveDialog.answerNext(c.answer);
        const size_t asked = saveDialog.requests().size();
        platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
        printer.setDocumentName("Lake Report");
        printer.setFontName("Liberation Sans");
        printer.printLine({ { 720, "Report" }, { 4000, "1.5" } });
        printer.newPage();
        QTextDocument document;
        document.setPlainText("Second page");
        printer.printDocument(document);
        EXPECT_EQ(platform::endPrintJob(printer, missingTexts()), c.printed);
        ASSERT_EQ(saveDialog.requests().size(), asked + 1); // once a job
        EXPECT_EQ(saveDialog.requests().back().fileName, "Lake Report.pdf");
        EXPECT_EQ(printer.cancelled(), c.answer.isEmpty());
        if (c.printed) {
            QFile file(pdf);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_TRUE(file.read(5) == "%PDF-");
        }
        if (c.reason.isEmpty()) {
            EXPECT_TRUE(messages.recorded().empty());
        } else {
            ASSERT_EQ(messages.recorded().size(), 1u);
            EXPECT_EQ(messages.recorded()[0].text,
                ("Printing on PDF file did not succeed.\r\n" + c.reason).toStdString());
        }
    }
    EXPECT_EQ(saveDialog.requests().back().defaultExtension, "pdf");

    // the name was for that job; the next one proposes the default again
    platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
    printer.setDocumentName("Lake Report");
    printer.printLine({ { 0, "first" } });
    EXPECT_FALSE(printer.endDoc());
    printer.printLine({ { 0, "second" } });
    EXPECT_FALSE(printer.endDoc());
    EXPECT_EQ(saveDialog.requests().back().fileName, "TARNO.pdf");
}

namespace {
// A document of the given number of pages.
void setPages(QTextDocument &document, int pages)
{
    QString html;
    for (int p = 1; p <= pages; ++p)
        html += QStringLiteral("<p style=\"page-break-after:always\">Page %1</p>").arg(p);
    document.setHtml(html);
}
}

namespace {
// A report of two pages, its second a document; ended as the windows end a job.
bool printTwoPages(platform::Printer &printer)
{
    printer.setDocumentName("Lake Report");
    printer.printLine({ { 720, "Report" }, { 4000, "1.5" } });
    QTextDocument document;
    setPages(document, 1);
    printer.printDocument(document);
    return platform::endPrintJob(printer, missingTexts());
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}
}

// The PDF file takes the place of the printers of a server that refuses its
// list: the user is told so once, as the list is looked up, and can print
// to the file.
TEST_F(PrinterTest, AServerThatRefusesItsListIsToldAndThePdfFileStaysPossible)
{
    FakePrintSystem server({ "Office", "Lab" });
    server.answerWith(platform::ServerTrouble::Refused);
    platform::PrinterLookUp lookUp = platform::lookUpPrinters();
    EXPECT_EQ(platform::printerNames(), QStringList({ "PDF file" }));
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "The print server asks for a password or refuses this program, so its printers cannot "
        "be used from TARNO. Printing to a PDF file is still possible.");
    EXPECT_EQ(messages.recorded()[0].style, 48);

    QTemporaryDir dir;
    saveDialog.answerNext(dir.filePath("report.pdf"));
    const platform::PrintRun run = platform::startPrintRun(missingTexts(), std::move(lookUp));
    ASSERT_TRUE(run);
    EXPECT_EQ(run.printer().deviceName(), "PDF file");
    run.printer().printLine({ { 0, "Lake Report" } });
    EXPECT_TRUE(platform::endPrintJob(run.printer(), missingTexts()));
    EXPECT_TRUE(readAll(dir.filePath("report.pdf")).startsWith("%PDF-"));
    EXPECT_EQ(messages.recorded().size(), 1u); // told once for the look-up
    EXPECT_EQ(server.lookUps(), 1);
}

// A document whose bytes did not all go where they were written is told, by
// the file or the printer, and nothing of it is put under the file's name or
// handed to the server.
TEST_F(PrinterTest, ADocumentNotWrittenWholePrintsNothing)
{
    QTemporaryDir dir;
    const QByteArray oldPdf = "%PDF-1.4 the old report, whole\n%%EOF\n";
    writeFile(dir.filePath("old.pdf"), oldPdf);
    FakePrintSystem server({ "Office", "Lab" });
    platform::lookUpPrinters();
    struct Case
    {
        const char *name;
        QString printer;
        QString file; // for the PDF file
        qint64 room; // the bytes the buffer takes
        QString told;
    };
    const QString notAll = "The pages could not all be written.";
    const Case cases[] = {
        { "a new PDF file that received nothing", "PDF file", dir.filePath("new.pdf"), 0,
            "Printing on PDF file did not succeed.\r\nThe file " + dir.filePath("new.pdf")
                + " could not be written.\r\n" + notAll },
        { "an old PDF file, the buffer full part-way", "PDF file", dir.filePath("old.pdf"), 700,
            "Printing on PDF file did not succeed.\r\nThe file " + dir.filePath("old.pdf")
                + " could not be written.\r\n" + notAll },
        { "a printer, nothing written", "Lab", QString(), 0,
            "Printing on Lab did not succeed.\r\n" + notAll },
        { "a printer, the buffer full part-way", "Lab", QString(), 700,
            "Printing on Lab did not succeed.\r\n" + notAll },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.clear();
        platform::setPdfBufferFactory([&] { return std::make_unique<FullBuffer>(c.room); });
        if (!c.file.isEmpty())
            saveDialog.answerNext(c.file);
        platform::PainterPrinter printer(c.printer, &server);
        EXPECT_FALSE(printTwoPages(printer));
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].text, c.told.toStdString());
    }
    platform::setPdfBufferFactory({});
    EXPECT_EQ(server.jobsHanded(), 0);
    EXPECT_FALSE(QFile::exists(dir.filePath("new.pdf")));
    EXPECT_EQ(readAll(dir.filePath("old.pdf")), oldPdf);

    // with room for the whole document, both print
    messages.clear();
    saveDialog.answerNext(dir.filePath("old.pdf"));
    platform::PainterPrinter pdf(platform::pdfPrinterName(), &server);
    EXPECT_TRUE(printTwoPages(pdf));
    EXPECT_TRUE(readAll(dir.filePath("old.pdf")).startsWith("%PDF-"));
    EXPECT_NE(readAll(dir.filePath("old.pdf")), oldPdf);
    platform::PainterPrinter lab("Lab", &server);
    EXPECT_TRUE(printTwoPages(lab));
    ASSERT_EQ(server.jobs().size(), 1u);
    EXPECT_TRUE(server.jobs()[0].pdf.startsWith("%PDF-"));
    EXPECT_TRUE(messages.recorded().empty());
}

// A full disk under the file: the size limit makes one for root too. The old
// PDF stays whole when the write fails, and when the program is stopped there.
TEST_F(PrinterTest, APdfFileThatCannotBeWrittenLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QByteArray oldPdf = "%PDF-1.4 the old report, whole\n%%EOF\n";
    writeFile(dir.filePath("old.pdf"), oldPdf);
    for (const bool stopped : { false, true }) {
        SCOPED_TRACE(stopped ? "program stopped" : "write failed");
        // in a process of its own (PrintProbe.cpp), which writes what it told
        ProbeSettings small;
        small.fileSizeLimit = 1024;
        small.fileSizeSignalEnds = stopped;
        const Probe::Outcome child
            = Probe(TARNO_PRINT_PROBE).with(small).run({ "pdf", dir.filePath("old.pdf") });
        EXPECT_EQ(child.finished, !stopped);
        EXPECT_EQ(child.signal, stopped ? SIGXFSZ : 0) << "stopped at the write, not before";
        EXPECT_EQ(child.output,
            stopped ? ""
                    : "Printing on PDF file did not succeed.\r\nThe file "
                    + dir.filePath("old.pdf").toStdString()
                    + " could not be written.\r\nFile too large");
        EXPECT_EQ(readAll(dir.filePath("old.pdf")), oldPdf);
    }
}

// While the server is asked for its list or takes a job, the GUI thread runs
// its timers: the held call is let go from one of them.
TEST_F(PrinterTest, TheWindowsRunWhileTheServerIsAsked)
{
    FakePrintSystem server({ "Office", "Lab" });
    struct Case
    {
        const char *name;
        std::function<bool()> ask;
        std::function<void()> before = [] {};
    };
    const Case cases[] = {
        { "a look-up",
            [] {
                platform::lookUpPrinters();
                return platform::printerNames().size() == 3;
            } },
        { "a job", printOnCurrent },
        // Letter, 612 points wide, less two margins of 18
        { "a printer's paper", [] { return platform::currentPrinter().pageWidth() == 11520; },
            [] { platform::setCurrentPrinterName("Lab"); } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        c.before();
        int ticksWhileHeld = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&] {
            if (server.waiting() == 0 || ticksWhileHeld == 3)
                return;
            if (++ticksWhileHeld == 3)
                server.release();
        });
        server.hold();
        ticker.start(0);
        EXPECT_TRUE(c.ask());
        EXPECT_EQ(ticksWhileHeld, 3);
    }
    EXPECT_EQ(server.jobsTaken("Office"), 1);
    EXPECT_TRUE(messages.recorded().empty());
}

// A look-up made while a job waits for the server (from a timer: the windows
// take no input then) makes a new device for the current printer; the run
// keeps its own, and prints its next job on it.
TEST_F(PrinterTest, ALookUpWhileAJobWaitsLeavesTheRunItsPrinter)
{
    FakePrintSystem server({ "Office", "Lab" });
    const platform::PrintRun run = platform::startPrintRun(missingTexts());
    ASSERT_TRUE(run);
    platform::Printer &printer = run.printer();
    bool lookedUp = false;
    QTimer lookUp;
    QObject::connect(&lookUp, &QTimer::timeout, [&] {
        if (server.waiting() == 1 && !lookedUp) { // the job
            lookedUp = true;
            platform::lookUpPrinters(); // waits in turn: a timer of its own lets both go
        }
    });
    QTimer release;
    QObject::connect(&release, &QTimer::timeout, [&] {
        if (server.waiting() == 2)
            server.release();
    });
    server.hold();
    lookUp.start(0);
    release.start(0);
    printer.printLine({ { 0, "Lake Report" } });
    EXPECT_TRUE(platform::endPrintJob(printer, missingTexts()));
    lookUp.stop();
    release.stop();
    ASSERT_TRUE(lookedUp);
    EXPECT_NE(&platform::currentPrinter(), &printer);

    printer.setDocumentName("Lake Diagram");
    printer.printLine({ { 0, "Diagram" } });
    EXPECT_TRUE(platform::endPrintJob(printer, missingTexts()));
    ASSERT_EQ(server.jobs().size(), 2u);
    EXPECT_EQ(server.jobs()[0].printer, "Office");
    EXPECT_EQ(server.jobs()[1].printer, "Office");
    EXPECT_EQ(server.jobs()[1].title, "Lake Diagram");
    EXPECT_EQ(server.lookUps(), 2);
    EXPECT_TRUE(messages.recorded().empty());
}

// A heading that the layout moves on to the next page still touches the page
// before it with its top margin; painted with that page, it showed in the
// margin below the text (and again at the top of its own page).
TEST(PainterPrinterFontTest, TheReportKeepsItsOwnFontWhateverTheWindowsFace)
{
    const QFont before = QApplication::font();
    platform::setApplicationFont(); // the windows' condensed Liberation Sans
    // as a painter on a PDF document takes it: what it leaves unset, from the
    // application's font
    const QFont font = platform::paintFontOf({ QStringLiteral("Arial"), 10, true, false, false })
                           .resolve(QApplication::font());
    QApplication::setFont(before);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.stretch(), QFont::AnyStretch);
    EXPECT_EQ(font.styleHint(), QFont::AnyStyle);
    EXPECT_EQ(font.pixelSize(), 200); // 10 points in twips
    EXPECT_TRUE(font.bold());
}

TEST(PaintDocumentPageTest, NothingIsPaintedBelowThePage)
{
    QTextDocument document;
    QString html;
    for (int i = 1; i <= 40; ++i)
        html += QStringLiteral(
            "<h2 style=\"margin-top:24px\">%1. Heading</h2><p>Text %1 of its section.</p>")
                    .arg(i);
    document.setHtml(html);
    document.setDocumentMargin(0);
    const QSizeF page(300, 200);
    document.setPageSize(page);
    ASSERT_GT(document.pageCount(), 3);

    const QColor paper(Qt::white);
    int pagesChecked = 0;
    for (int p = 0; p + 1 < document.pageCount(); ++p) {
        QImage sheet(QSize(300, 300), QImage::Format_RGB32);
        sheet.fill(paper);
        {
            QPainter painter(&sheet);
            platform::paintDocumentPage(painter, document, p, page);
        }
        for (int y = 200; y < sheet.height(); ++y) {
            for (int x = 0; x < sheet.width(); ++x)
                ASSERT_EQ(sheet.pixelColor(x, y), paper)
                    << "page " << p << " at " << x << ", " << y;
        }
        ++pagesChecked;
    }
    EXPECT_GT(pagesChecked, 2);
}
