/*
 * Tests the About window, the calculation notes window and how the notes are printed. The fixture
 * registers the help viewers, sets the version text, and holds a temporary data directory together
 * with scripted modal handlers and recorded message boxes. Modal handlers must be registered with
 * modals.on before platform::showModal, and they run while the form is shown. Printing goes
 * through test printers, whether recorders or a fake print system. TearDown unloads every form,
 * empties the printer list and clears HelpTopic, so nothing carries over from one test to the
 * next.
 */
#include "workflow/About.h"
#include "common/FakePrintSystem.h"
#include "common/PrinterRecorder.h"
#include "common/ScriptedServices.h"
#include "common/TempDataDir.h"
#include "common/TestPrinters.h"
#include "model/ModelState.h"
#include "platform/printing/PrinterRegistry.h"
#include "workflow/Display_Calculations.h"
#include "workflow/HelpViewers.h"
#include "workflow/frmHelpLarge.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <gtest/gtest.h>

using platform::PrinterRecorder;

namespace {

class AboutTest : public testing::Test
{
protected:
    void SetUp() override
    {
        registerHelpViewers();
        ModelState.VersionText = "Version 3.10";
    }
    void TearDown() override
    {
        platform::unloadAllForms();
        // An empty list removes the test printers installed by a test, so the next test starts
        // without them.
        platform::installTestPrinters({});
        ModelState.HelpTopic.clear();
    }

    // The data directory that the forms read pictures and help files from. Tests write, overwrite
    // or remove files in it.
    TempDataDir data;
    ScriptedModals modals;
    ScriptedMessages messages;
};

// Notes of our own, so the tests do not hang on the delivered text.
void writeNotes(const TempDataDir &data)
{
    // Writes a small RTF document holding a bold run, so the plain text and the bold weight can be
    // checked against known content.
    QFile file(data.file("HelpFiles/Calcs.rtf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(R"({\rtf1 {\b Z values}\par Fugacity capacity of each phase.\par})");
}

}

TEST_F(AboutTest, ShowsTheVersionAndPicture)
{
    About &about = platform::form<About>();
    EXPECT_EQ(about.Label7->text(), "Version 3.10");
    EXPECT_EQ(about.Label1->text(), "TARNO");
    EXPECT_FALSE(about.Image1->pixmap().isNull());
    // The handler clicks Command1 while the form is modal, and that click both closes and unloads
    // it.
    modals.on<About>([](About &a) { a.Command1->click(); });
    platform::showModal(about);
    EXPECT_FALSE(platform::isLoaded<About>());
}

TEST_F(AboutTest, AMissingOrUnreadablePictureStillOpensWithALineNamingIt)
{
    // Both cases reload the form, and unloadAllForms at the end of each pass makes the next form()
    // build it again and read the picture anew.
    for (const bool missing : { false, true }) {
        SCOPED_TRACE(missing ? "missing" : "unreadable");
        if (missing) {
            // the program icon would stand in, letter case aside
            ASSERT_TRUE(QFile::remove(data.file("images/TARNO.ico")));
            ASSERT_TRUE(QFile::remove(data.file("images/tarno.ico")));
        } else {
            // The file exists but holds bytes that are not an image, so the pixmap stays null.
            QFile garbage(data.file("images/TARNO.ico"));
            ASSERT_TRUE(garbage.open(QIODevice::WriteOnly | QIODevice::Truncate));
            garbage.write("not a picture");
        }
        About &about = platform::form<About>();
        EXPECT_TRUE(about.Image1->pixmap().isNull());
        const QLabel *note = nullptr;
        // The note is found by its text among all child labels, not by name, and the last match
        // wins.
        for (const QLabel *label : about.findChildren<QLabel *>()) {
            if (label->text().contains("could not be read"))
                note = label;
        }
        ASSERT_NE(note, nullptr);
        EXPECT_TRUE(note->text().contains("TARNO.ico", Qt::CaseInsensitive));
        EXPECT_FALSE(note->isHidden());
        EXPECT_EQ(about.Label7->text(), "Version 3.10");
        platform::unloadAllForms();
    }
}

TEST_F(AboutTest, NewFeaturesClosesBackOntoTheCloseButton)
{
    QString title;
    QWidget *focusAfter = nullptr;
    QWidget *closeButton = nullptr;
    // This handler runs nested inside the About handler below, when cmdNew opens the large viewer
    // modally. Moving the focus to cmdNew before closing makes the later focus check meaningful.
    modals.on<frmHelpLarge>([&](frmHelpLarge &v) {
        title = v.Label1->text();
        platform::form<About>().cmdNew->setFocus(); // the user clicks about first
        v.cmdClose->click();
    });
    modals.on<About>([&](About &a) {
        a.cmdNew->click();
        focusAfter = a.focusWidget();
        closeButton = a.Command1;
        a.Command1->click();
    });
    platform::showModal(platform::form<About>());
    EXPECT_EQ(title, "Help  -  New Features");
    ASSERT_NE(closeButton, nullptr);
    // After the viewer closes, the focus lands on About's close button and not on the button that
    // opened the viewer.
    EXPECT_EQ(focusAfter, closeButton);
    // New Features leaves the help topic empty once it is done.
    EXPECT_EQ(ModelState.HelpTopic, "");
    EXPECT_FALSE(platform::isLoaded<About>());
}

TEST_F(AboutTest, NotesShowTheFileOrALineNamingIt)
{
    writeNotes(data);
    // The RTF is shown as plain text: the bold run becomes ordinary text, and each \par ends a
    // line.
    EXPECT_EQ(platform::form<Display_Calculations>().RichTextBox1->toPlainText(),
        "Z values\nFugacity capacity of each phase.\n");
    platform::unloadAllForms();

    ASSERT_TRUE(QFile::remove(data.file("HelpFiles/Calcs.rtf")));
    Display_Calculations &notes = platform::form<Display_Calculations>();
    EXPECT_TRUE(notes.RichTextBox1->toPlainText().endsWith("Calcs.rtf could not be read."));
    modals.on<Display_Calculations>([](Display_Calculations &f) { f.Command1->click(); });
    platform::showModal(notes);
    EXPECT_FALSE(platform::isLoaded<Display_Calculations>());
}

TEST_F(AboutTest, NotesPrintTheSelectionOrTheWholeText)
{
    writeNotes(data);
    PrinterRecorder printer;
    platform::installTestPrinters({ &printer });
    Display_Calculations &notes = platform::form<Display_Calculations>();

    // With no selection the whole text is printed. The second click prints only the characters at
    // positions 2 to 7, the word values inside the bold run.
    notes.CalcPrint->click(); // nothing selected
    QTextCursor cursor = notes.RichTextBox1->textCursor();
    cursor.setPosition(2);
    cursor.setPosition(8, QTextCursor::KeepAnchor);
    notes.RichTextBox1->setTextCursor(cursor);
    notes.CalcPrint->click();

    // Each click yields one page holding one document, so the pages come in click order.
    ASSERT_EQ(printer.pages().size(), 2u);
    ASSERT_EQ(printer.pages()[0].documents.size(), 1u);
    EXPECT_EQ(printer.pages()[0].documents[0]->toPlainText(),
        "Z values\nFugacity capacity of each phase.\n");
    ASSERT_EQ(printer.pages()[1].documents.size(), 1u);
    const QTextDocument &part = *printer.pages()[1].documents[0];
    EXPECT_EQ(part.toPlainText(), "values");
    // the formatting comes with the selection
    EXPECT_EQ(part.begin().begin().fragment().charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(messages.recorded().empty());
}

TEST_F(AboutTest, NotesPrintOnThePrinterChosenLast)
{
    PrinterRecorder defaultPrinter("Default"), chosen("Chosen");
    platform::installTestPrinters({ &defaultPrinter, &chosen });
    platform::form<Display_Calculations>().CalcPrint->click();
    platform::setCurrentPrinterName("Chosen"); // as the print dialog does
    // The first click goes to Default and the second to Chosen, once it has been made the current
    // printer's name.
    platform::form<Display_Calculations>().CalcPrint->click();
    EXPECT_EQ(defaultPrinter.jobs(), 1);
    EXPECT_EQ(chosen.jobs(), 1);
}

TEST_F(AboutTest, NotesLookThePrinterUpEachPrintAndNeverSwapAGoneOne)
{
    writeNotes(data);
    FakePrintSystem server({ "Office", "Lab" });
    platform::setCurrentPrinterName("Lab"); // as the print dialog does
    Display_Calculations &notes = platform::form<Display_Calculations>();
    // Each print asks the print system for the printer again, which is counted by lookUps.
    notes.CalcPrint->click();
    EXPECT_EQ(server.jobsTaken("Lab"), 1);
    EXPECT_EQ(server.lookUps(), 1);
    EXPECT_TRUE(messages.recorded().empty());

    // Once Lab is gone, the next print looks it up again, finds nothing, and reports it in a
    // message titled Print rather than sending the job elsewhere.
    server.remove("Lab");
    notes.CalcPrint->click();
    EXPECT_EQ(server.lookUps(), 2);
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Lab did not succeed.\r\nThe printer Lab cannot be found. Please "
        "choose a printer in the Print Simulation dialog.");
    // Only the first Lab job exists in the server, so nothing was sent to Office.
    EXPECT_EQ(server.jobs().size(), 1u); // nothing went to Office
}

TEST_F(AboutTest, AFailedPrintSaysSoAndTheNotesStayOpen)
{
    PrinterRecorder printer("Office");
    platform::installTestPrinters({ &printer });
    // Only the next job fails, with this reason, and the reason is appended to the message after a
    // line break.
    printer.failNextJob("The printer is offline.");
    modals.on<Display_Calculations>([](Display_Calculations &f) { f.CalcPrint->click(); });
    platform::showModal(platform::form<Display_Calculations>());
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Office did not succeed.\r\nThe printer is offline.");
    // The failure is reported without closing the notes, so the window is still loaded after the
    // modal run.
    EXPECT_TRUE(platform::isLoaded<Display_Calculations>());
}
