#include "platform/printing/PainterPrinter.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/StopWaitingWindow.h"
#include "platform/windows/WaitOffGuiThreadOrStop.h"

#include "common/DrivenAlarmClock.h"
#include "common/HeldDisk.h"
#include "common/ScriptedServices.h"
#include "common/ShownOffer.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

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
        std::string told;
        bool written;
    };
    const Case cases[] = {
        { "written", 0, "The document was printed to the PDF file\r\n" + pdf.toStdString(), true },
        { "failed", EIO,
            "Printing on PDF file did not succeed.\r\nThe file " + pdf.toStdString()
                + " could not be written.\r\nInput/output error",
            false },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(pdf);
        ScriptedMessages messages;
        ScriptedSaveDialog saveDialog;
        DrivenAlarmClock clock;
        HeldDisk disk(c.reason);
        bool offered = false;
        clock.whenSet([&] {
            clock.advance(platform::StopOfferDelay);
            platform::StopWaitingWindow *offer = shownOffer();
            offered = offer != nullptr;
            if (!offer)
                return disk.let();
            offer->stopButton()->click();
        });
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
        EXPECT_EQ(messages.recorded()[0].style, 48);
        EXPECT_EQ(messages.recorded()[0].text, c.told);
        QFile file(pdf);
        EXPECT_EQ(file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-", c.written);
    }
}
