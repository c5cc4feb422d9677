#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterRegistry.h"

#include "common/DrivenAlarmClock.h"
#include "common/HeldDisk.h"
#include "common/ScriptedServices.h"
#include "common/ShownOffer.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <vector>

// A PDF file that the disk holds past two seconds may be left: the job ends
// as not printed (yet), with nothing said, so the print dialog stays for
// another try; how the file ended is told when it comes, in the words of a
// print that ended then.
TEST(PdfFileStopWaitingTest, APdfFileTheUserStoppedWaitingForIsToldWhenItEnds)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Lake Report.pdf");
    struct Case
    {
        const char *name;
        int reason; // of the disk
        int folderSync; // what the folder's sync says after it
        int style;
        std::string told;
        bool written;
    };
    const Case cases[] = {
        { "written", 0, 0, 64, "The document was printed to the PDF file\r\n" + pdf.toStdString(),
            true },
        { "written but unconfirmed", 0, EIO, 48,
            "The document was printed to the PDF file\r\n" + pdf.toStdString()
                + "\r\n\r\nThe file is written, but the system did not confirm that it is on "
                  "the disk (Input/output error), so it may not survive a power cut.",
            true },
        { "failed", ENOSPC, 0, 48,
            "Printing on PDF file did not succeed.\r\nThe file " + pdf.toStdString()
                + " could not be written.\r\nNo space left on device",
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        ScriptedMessages messages;
        ScriptedSaveDialog saveDialog;
        DrivenAlarmClock clock;
        HeldDisk disk(c.reason, [&c](platform::ReplaceStep step) {
            return step == platform::ReplaceStep::FolderSync ? c.folderSync : 0;
        });
        bool offered = false;
        stopWaitingForNextSave(clock, disk, &offered);
        saveDialog.answerNext(pdf);
        platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
        printer.printLine({ { 0, "Report" } });

        EXPECT_FALSE(platform::endPrintJob(printer, {}));
        EXPECT_TRUE(offered);
        EXPECT_TRUE(printer.cancelled());
        EXPECT_TRUE(messages.recorded().empty());
        EXPECT_FALSE(QFile::exists(pdf));

        disk.let();
        ASSERT_TRUE(processEventsUntil([&] { return !messages.recorded().empty(); }));
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, "Print");
        EXPECT_EQ(messages.recorded()[0].style, c.style);
        EXPECT_EQ(messages.recorded()[0].text, c.told);
        QFile file(pdf);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-", c.written);
    }
}

// A PDF file left running and a later one to the same file: whichever the
// disk lets go first, the file is the later document (two pages, against
// the left one's one), and the left one is told as not printed to it.
TEST(PdfFileStopWaitingTest, ALaterPdfFileIsNeverReplacedByOneLeftRunning)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("Lake Report.pdf");
    const std::string printed = "The document was printed to the PDF file\r\n" + pdf.toStdString();
    const std::string replaced = "The document was not printed to the PDF file\r\n"
        + pdf.toStdString()
        + "\r\n\r\nA later save to this file replaced this one while it waited for the disk, "
          "so this one was not written.";
    struct Case
    {
        const char *name;
        bool secondLeft;
        std::vector<int> letGo; // the saves, by their order on the disk
        std::vector<std::string> told; // late, as they come
    };
    const Case cases[] = {
        { "left, second written, first let go", false, { 0 }, { replaced } },
        { "both left, first let go first", true, { 0, 1 }, { replaced, printed } },
        { "both left, second let go first", true, { 1, 0 }, { printed, replaced } },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        ScriptedMessages messages;
        ScriptedSaveDialog saveDialog;
        DrivenAlarmClock clock;
        HeldDisk disk;
        // a print not left is let go by the disk, and its end waited for
        const auto print = [&](int pages, bool left) {
            if (left)
                stopWaitingForNextSave(clock, disk);
            saveDialog.answerNext(pdf);
            platform::PainterPrinter printer(platform::pdfPrinterName(), nullptr);
            for (int page = 0; page < pages; ++page) {
                if (page > 0)
                    printer.newPage();
                printer.printLine({ { 0, "Report" } });
            }
            return platform::endPrintJob(printer, {});
        };

        EXPECT_FALSE(print(1, true));
        ASSERT_TRUE(processEventsUntil([&] { return disk.saves() == 1; }));
        if (!c.secondLeft)
            disk.letSave(1);
        EXPECT_EQ(print(2, c.secondLeft), !c.secondLeft);
        ASSERT_TRUE(processEventsUntil([&] { return disk.saves() == 2; }));
        for (const int order : c.letGo) {
            const std::size_t before = messages.recorded().size();
            disk.letSave(order);
            ASSERT_TRUE(processEventsUntil([&] { return messages.recorded().size() > before; }));
        }

        ASSERT_EQ(messages.recorded().size(), c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i) {
            EXPECT_EQ(messages.recorded()[i].title, "Print");
            EXPECT_EQ(messages.recorded()[i].style, c.told[i] == printed ? 64 : 48) << i;
            EXPECT_EQ(messages.recorded()[i].text, c.told[i]) << i;
        }
        QFile file(pdf);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray content = file.readAll();
        EXPECT_TRUE(content.contains("/Count 2")) << "not the later document";
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList { "Lake Report.pdf" });
    }
}
