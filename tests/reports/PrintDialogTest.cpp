/*
 * Tests of the print dialog frmPrint, driven through the PrintTest fixture. Each test sets
 * ModelState and the installed printers, then shows the dialog with a script that edits its
 * controls and clicks Print, Cancel or Help. It then checks the recorded message boxes, the
 * recorders' jobs and pages, and what was written back to ModelState. PrintOnServerTest swaps the
 * recorders for a FakePrintSystem offering "Office" and "Lab", to cover look-ups, refusals,
 * vanished printers and late answers. The last test runs the system's own print path against a
 * FakeIppServer listening on a socket in a run folder. The script runs while the dialog is shown,
 * so checks on visibility after a click happen before showDialog returns.
 */
#include "reports/PrintFixture.h"

#include "common/FakeIppServer.h"
#include "common/FakePrintSystem.h"
#include "common/PrivateCupsServer.h"
#include "common/RunFolder.h"
#include "common/TestPrinters.h"
#include "common/TextFit.h"
#include "common/UserInput.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/printing/PrinterRegistry.h"
#include "platform/windows/Form.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/WaitCursor.h"
#include "reports/Diagram_Print.h"
#include "reports/frmPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <chrono>
#include <memory>

TEST_F(PrintTest, LoadFillsTheBoxesListsThePrintersAndTicksNoItem)
{
    // A third printer placed between the fixture's two: the list still holds only two entries, so
    // this one is left out of what the dialog offers.
    platform::PrinterRecorder hidden(QStringLiteral("Rendering subsystem"));
    platform::installTestPrinters({ &printer, &hidden, &other });
    showDialog([](frmPrint &f) {
        EXPECT_EQ(f.txtSimID->text(), "Run 7");
        EXPECT_EQ(f.txtComments->text(), "Spring case");
        EXPECT_TRUE(f.chkDate->isChecked());
        EXPECT_TRUE(f.chkDate->text().startsWith("Print Date and Time Stamp   ("));
        EXPECT_TRUE(f.chkDate->text().endsWith(")"));
        // Neither item is ticked at load, so Print with no change gets the selection warning.
        EXPECT_FALSE(f.chkPrint[0]->isChecked());
        EXPECT_FALSE(f.chkPrint[1]->isChecked());
        ASSERT_EQ(f.cboPrinters->count(), 2);
        EXPECT_EQ(f.cboPrinters->itemText(0), "Recorder");
        EXPECT_EQ(f.cboPrinters->itemText(1), "Second Recorder");
        // The box shows the current printer's name as its text while no entry is picked (index
        // -1), so a Print without a pick keeps the current printer.
        EXPECT_EQ(f.cboPrinters->currentText(), "Recorder");
        EXPECT_EQ(f.cboPrinters->currentIndex(), -1);
        EXPECT_EQ(f.lblName[0]->text(), "Benzene");
        EXPECT_EQ(f.lblName[1]->text(), "Lake Ontario");
        f.Command2->click();
    });
}

// The stamp's caption, whole: its words, then the date in the system's short
// form and the time to the second, of the moment the dialog opened.
TEST_F(PrintTest, TheStampCaptionCarriesTheDateAndTheTimeOfTheOpening)
{
    // The caption shows the time only to the second, so the window starts up to 999 ms early. For
    // example, opened at 10:00:00.700 the stamp reads 10:00:00, which is earlier than a "before"
    // taken at 10:00:00.500 unless that bound is pulled back.
    const QDateTime before = QDateTime::currentDateTime().addMSecs(-999);
    QString caption;
    showDialog([&caption](frmPrint &f) {
        caption = f.chkDate->text();
        f.Command2->click();
    });
    const QDateTime after = QDateTime::currentDateTime();

    // The caption is "(date; time)": group 1 takes everything up to the semicolon, group 2
    // everything up to the closing bracket.
    const QRegularExpression parts(
        QStringLiteral("^Print Date and Time Stamp   \\(([^;]+); ([^)]+)\\)$"));
    const QRegularExpressionMatch shown = parts.match(caption);
    ASSERT_TRUE(shown.hasMatch()) << caption.toStdString();
    const QString date = shown.captured(1);
    const QLocale system = QLocale::system();
    EXPECT_TRUE(date == system.toString(before.date(), QLocale::ShortFormat)
        || date == system.toString(after.date(), QLocale::ShortFormat))
        << date.toStdString();

    // hours, minutes and seconds, on a 24-hour clock or with its AM/PM
    const QString time = shown.captured(2);
    // The first three digit groups, split by any non-digit. The \b after the seconds lets an AM/PM
    // marker or other text follow.
    const QRegularExpressionMatch clock
        = QRegularExpression(QStringLiteral("^(\\d{1,2})\\D(\\d{2})\\D(\\d{2})\\b")).match(time);
    ASSERT_TRUE(clock.hasMatch()) << time.toStdString();
    int hours = clock.captured(1).toInt();
    // An empty AM or PM text would be contained in every string, so an empty word never counts as
    // present.
    const auto says
        = [&time](const QString &word) { return !word.isEmpty() && time.contains(word); };
    // Turns a 12-hour reading into 24 hours: "3:05:09 PM" gives 15, "12:30:00 AM" gives 0, and
    // "12:30:00 PM" stays 12.
    if (says(system.pmText()) && hours < 12)
        hours += 12;
    else if (says(system.amText()) && hours == 12)
        hours = 0;
    const QTime at(hours, clock.captured(2).toInt(), clock.captured(3).toInt());
    ASSERT_TRUE(at.isValid()) << time.toStdString();
    if (before.date() != after.date())
        return; // opened across midnight: which day the time is of is not known
    // The parsed time is put on the opening day and must lie inside the window taken around the
    // showing.
    const QDateTime stamped(before.date(), at);
    EXPECT_GE(stamped, before) << time.toStdString();
    EXPECT_LE(stamped, after) << time.toStdString();
}

// The warning comes from Print itself, before any printer message, and the dialog keeps what was
// typed.
TEST_F(PrintTest, NothingTickedWarnsAndStaysOpenWithItsEntries)
{
    showDialog([this](frmPrint &f) {
        f.txtComments->setText("edited");
        print(f, false, false);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.txtComments->text(), "edited");
        // The hourglass is down again once the warning is answered.
        EXPECT_FALSE(platform::WaitCursor::isShown());
        f.Command2->click();
    });
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_FALSE(messages.recorded()[0].hourglassUp); // Print works under the hourglass
    EXPECT_EQ(messages.recorded()[0].title, "Print Selection Required");
    EXPECT_EQ(messages.recorded()[0].text, "Please select the information to be printed.");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    // The warning's answer is kept in ModelState.MessageAnswer, unlike the printer message's
    // answer checked in the Print test below.
    EXPECT_EQ(ModelState.MessageAnswer, "1");
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(ModelState.SimulationComments, "Spring case");
}

TEST_F(PrintTest, CancelHidesAndWritesNothingBack)
{
    showDialog([](frmPrint &f) {
        f.txtComments->setText("edited");
        f.chkPrint[0]->setChecked(true);
        f.Command2->click();
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(ModelState.SimulationComments, "Spring case");
    // Cancel only hides the form; it stays loaded for the next showing.
    EXPECT_TRUE(platform::isLoaded<frmPrint>());
}

TEST_F(PrintTest, CancelOnThePrinterMessageLeavesItOpenAndPrintsNothing)
{
    // The printer confirmation is answered with 2, which the dialog takes as Cancel: nothing
    // prints and the typed comment is not written back.
    messages.answerNext(2);
    printStayingOpen(true, false, [](frmPrint &f) { f.txtComments->setText("edited"); });
    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "All printing for this application will be sent to the Recorder printer on TEST:");
    EXPECT_EQ(messages.recorded()[0].style, 1);
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(ModelState.SimulationComments, "Spring case");
}

// A successful Print copies both text boxes into ModelState before the report is laid out, so the
// printed report shows the edited identifier.
TEST_F(PrintTest, PrintWritesTheTextsBackPrintsTheReportAndHides)
{
    showDialog([this](frmPrint &f) {
        f.txtSimID->setText("Run 8");
        f.txtComments->setText("Autumn case");
        print(f, true, false);
        EXPECT_FALSE(f.isVisible());
    });
    EXPECT_EQ(ModelState.SimulationID, "Run 8");
    EXPECT_EQ(ModelState.SimulationComments, "Autumn case");
    EXPECT_EQ(ModelState.MessageAnswer, ""); // the printer message's answer is not kept
    EXPECT_EQ(printer.jobs(), 1);
    // The report with only the tables ticked runs to five pages on the recorder.
    ASSERT_EQ(printer.pages().size(), 5u);
    // The simulation identifier is printed in italics on the first page.
    EXPECT_TRUE(find(0, "Run 8").font.italic);
    EXPECT_TRUE(has(0, "Autumn case"));
    EXPECT_TRUE(platform::isLoaded<frmPrint>());
}

TEST_F(PrintTest, AListedPrinterChosenStaysTheProgramsPrinter)
{
    showDialog([](frmPrint &f) {
        // Index 1 is a real pick from the list, so the chosen printer becomes the program's
        // current printer and its name appears in the confirmation.
        f.cboPrinters->setCurrentIndex(1);
        print(f, true, false);
    });
    EXPECT_EQ(messages.recorded().at(0).text,
        "All printing for this application will be sent to the Second Recorder printer");
    EXPECT_EQ(printer.jobs(), 0);
    EXPECT_EQ(other.jobs(), 1);
    EXPECT_EQ(platform::currentPrinterName(), "Second Recorder");

    // A typed name that is no pick from the list leaves the printer as it is.
    showDialog([](frmPrint &f) {
        // Edit text that matches a listed name, without a pick, changes nothing, so the second
        // print still goes to the printer picked before.
        f.cboPrinters->setEditText("Recorder");
        print(f, true, false);
    });
    EXPECT_EQ(other.jobs(), 2);
}

TEST_F(PrintTest, ThePdfFileIsConfirmedInPlainWords)
{
    // The PDF printer is named by platform::pdfPrinterName(), and its confirmation speaks of a
    // file rather than a printer name.
    platform::PrinterRecorder pdf(platform::pdfPrinterName(), QString());
    platform::installTestPrinters({ &pdf });
    showDialog([](frmPrint &f) { print(f, true, false); });
    EXPECT_EQ(messages.recorded().at(0).text,
        "All printing for this application will be sent to a PDF file");
    EXPECT_EQ(pdf.jobs(), 1);
}

TEST_F(PrintTest, TablesAndDiagramPrintAsTwoJobsReportFirst)
{
    // Both items ticked: the report job is finished before the diagram job starts.
    showDialog([this](frmPrint &f) { print(f, true, true); });
    ASSERT_EQ(printer.jobs(), 2);
    // named apart, so that two PDF files are proposed under two names
    EXPECT_EQ(printer.jobNames(), QStringList({ "TARNO Report", "TARNO Diagram" }));
    ASSERT_GE(printer.pages().size(), 6u);
    // Pages 0 to 4 are the five report pages of job 1; page 5 opens the diagram's job 2.
    EXPECT_EQ(printer.pages()[0].job, 1);
    EXPECT_EQ(printer.pages()[4].job, 1);
    EXPECT_EQ(printer.pages()[5].job, 2);
}

TEST_F(PrintTest, DiagramAlonePrintsOneJobWithoutTheReport)
{
    showDialog([this](frmPrint &f) { print(f, false, true); });
    ASSERT_EQ(printer.jobs(), 1);
    // Only the diagram is printed: the report's "TARNO MODEL" heading is absent from the first
    // page.
    EXPECT_FALSE(has(0, "TARNO MODEL"));
}

TEST_F(PrintTest, ACancelledJobPrintsNothingSaysNothingAndStaysOpen)
{
    // The report job is cancelled at the printer: no page is kept, no failure message follows, and
    // the diagram job is never begun.
    printer.cancelNextJob();
    printStayingOpen(true, true);
    EXPECT_EQ(printer.jobs(), 0); // nor the diagram after it
    ASSERT_EQ(messages.recorded().size(), 1u); // the printer alone
    EXPECT_EQ(messages.recorded()[0].title, "Print");
}

TEST_F(PrintTest, AFailedReportJobIsReportedAndTheDialogStaysOpen)
{
    // The failure text from the printer is carried into the message the user sees.
    printer.failNextJob("out of paper");
    showDialog([this](frmPrint &f) {
        print(f, true, true);
        EXPECT_TRUE(f.isVisible());
        EXPECT_FALSE(platform::WaitCursor::isShown());
        f.Command2->click();
    });
    EXPECT_EQ(printer.jobs(), 0);
    ASSERT_EQ(messages.recorded().size(), 2u); // the printer, then the failure
    EXPECT_NE(messages.recorded()[1].text.find("out of paper"), std::string::npos);
}

// At each showing the text boxes, the lake and chemical labels and the stamp caption are reloaded
// from ModelState. The ticks, including the stamp's, and the printer pick are kept from the last
// showing, even one that ended with Cancel.
TEST_F(PrintTest, EachShowingProposesTheModelsTextsAndTheTimeAndKeepsTheChoices)
{
    showDialog([](frmPrint &f) {
        f.txtSimID->setText("typed, never printed");
        f.txtComments->setText("typed, never printed");
        f.chkDate->setText("Print Date and Time Stamp   (an hour ago)");
        f.chkDate->setChecked(false);
        f.chkPrint[1]->setChecked(true);
        f.cboPrinters->setCurrentIndex(1);
        f.Command2->click();
    });
    ModelState.SimulationID = "Run B";
    ModelState.SimulationComments = "Autumn case";
    ModelState.LakeName = "Lake Erie";
    showDialog([](frmPrint &f) {
        EXPECT_EQ(f.txtSimID->text(), "Run B");
        EXPECT_EQ(f.txtComments->text(), "Autumn case");
        EXPECT_EQ(f.lblName[1]->text(), "Lake Erie");
        EXPECT_TRUE(f.chkDate->text().startsWith("Print Date and Time Stamp   ("));
        EXPECT_FALSE(f.chkDate->text().contains("an hour ago"));
        EXPECT_FALSE(f.chkDate->isChecked());
        EXPECT_FALSE(f.chkPrint[0]->isChecked());
        EXPECT_TRUE(f.chkPrint[1]->isChecked());
        EXPECT_EQ(f.cboPrinters->currentText(), "Second Recorder");
        f.Command2->click();
    });
}

TEST_F(PrintTest, ARunThatPrintsNothingLeavesTheModelsTexts)
{
    // Each case ends the first job it reaches: with a failure when fail is set, else with a
    // cancel. In every case no page is printed, so ModelState keeps the fixture's texts.
    struct Case
    {
        const char *what;
        bool tables;
        bool diagram;
        bool fail; // else the user cancels, as in the PDF file dialog
    };
    const Case cases[] = {
        { "report cancelled", true, false, false },
        { "report cancelled, so no diagram", true, true, false },
        { "diagram failed", false, true, true },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        if (c.fail)
            printer.failNextJob("jammed");
        else
            printer.cancelNextJob();
        showDialog([&c](frmPrint &f) {
            f.txtSimID->setText("Run B");
            f.txtComments->setText("Autumn case");
            print(f, c.tables, c.diagram);
            f.Command2->click();
        });
        EXPECT_EQ(printer.jobs(), 0);
        // The typed texts are written back only with a print that succeeds, so both fields still
        // hold the fixture's values.
        EXPECT_EQ(ModelState.SimulationID, "Run 7");
        EXPECT_EQ(ModelState.SimulationComments, "Spring case");
    }
}

namespace {
// Sends Return to the widget with focus, or to the form itself when none has focus, as a keyboard
// user would.
void pressEnter(frmPrint &f)
{
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(f.focusWidget() ? f.focusWidget() : &f, &enter);
}
}

// Each ending of an earlier showing is followed by a showing in which Enter alone must print.
TEST_F(PrintTest, EnterPrintsAtEveryShowingHoweverTheLastEnded)
{
    const struct
    {
        const char *how;
        bool printed;
    } endings[] = { { "Cancel clicked", false }, { "Print clicked", true } };
    for (const auto &ending : endings) {
        SCOPED_TRACE(ending.how);
        const int jobsBefore = printer.jobs();
        showDialog([&ending](frmPrint &f) {
            f.chkPrint[0]->setChecked(true);
            // a click of its own, not the rest of one that closed the last showing
            clickMouse(ending.printed ? f.cmdOKPrint : f.Command2);
            EXPECT_FALSE(f.isVisible());
        });
        // A print after Cancel adds no job and one after Print adds one, so this count is the
        // baseline for the Enter check below.
        ASSERT_EQ(printer.jobs(), jobsBefore + (ending.printed ? 1 : 0));
        showDialog([](frmPrint &f) {
            // Focus is back on Print and it is the default button at each new showing, so Return
            // triggers it rather than Cancel.
            EXPECT_EQ(f.focusWidget(), f.cmdOKPrint);
            EXPECT_TRUE(f.cmdOKPrint->isDefault());
            EXPECT_FALSE(f.Command2->isDefault());
            pressEnter(f);
            EXPECT_FALSE(f.isVisible());
        });
        EXPECT_EQ(printer.jobs(), jobsBefore + (ending.printed ? 2 : 1));
    }
}

// Minimising and restoring it, or the main window under it, hides and shows
// the dialog again: nothing in it changes, and Enter prints what was typed.
TEST_F(PrintTest, AShowByTheWindowSystemKeepsWhatTheUserLeft)
{
    showDialog([](frmPrint &f) {
        f.txtSimID->setText("typed identifier");
        f.txtComments->setText("typed comment");
        f.chkDate->setText("Print Date and Time Stamp   (an hour ago)");
        f.chkPrint[0]->setChecked(true);
        f.cboPrinters->setCurrentIndex(1);
        f.txtComments->setFocus();
        // ModelState changes while the dialog is up are not picked up by a hide and show, since
        // that is not a new showing from the main window.
        ModelState.SimulationID = "Run B";
        ModelState.LakeName = "Lake Erie";
        f.hide();
        f.show();
        f.activateWindow();
        QCoreApplication::processEvents();
        EXPECT_EQ(f.txtSimID->text(), "typed identifier");
        EXPECT_EQ(f.txtComments->text(), "typed comment");
        EXPECT_EQ(f.chkDate->text(), "Print Date and Time Stamp   (an hour ago)");
        EXPECT_EQ(f.lblName[1]->text(), "Lake Ontario");
        EXPECT_TRUE(f.chkPrint[0]->isChecked());
        EXPECT_EQ(f.cboPrinters->currentIndex(), 1);
        // Focus returns to the comment box, so the Enter below goes through it to the default
        // Print button.
        EXPECT_EQ(f.focusWidget(), f.txtComments);
        pressEnter(f);
    });
    // The job goes to the picked second printer, and the typed texts are written back.
    EXPECT_EQ(other.jobs(), 1);
    EXPECT_EQ(ModelState.SimulationID, "typed identifier");
    EXPECT_EQ(ModelState.SimulationComments, "typed comment");
}

TEST_F(PrintTest, HelpGreysTheTitleAndAsksForThePrintTopic)
{
    QColor duringHelp;
    // Replaces the fixture's help opener so the title's colour can be read while help is open.
    platform::setHelpOpener([&](platform::HelpViewer viewer) {
        EXPECT_EQ(viewer, platform::HelpViewer::Large);
        helpTopics.push_back(ModelState.HelpTopic);
        duringHelp = platform::backColour(platform::form<frmPrint>().lblTitle);
    });
    showDialog([](frmPrint &f) {
        f.cmdPS_Help->click();
        f.Command2->click();
    });
    EXPECT_EQ(helpTopics, std::vector<std::string> { "PRINT" });
    // The title is grey only while help is open.
    EXPECT_EQ(duringHelp, QColor(128, 128, 128)); // &H00808080&
}

// Names too long for their labels: showsCut checks that each label shows a cut-down start of the
// name, with the whole name as its tooltip.
TEST_F(PrintTest, LongNamesShowTheirBeginningAndWholeAsTooltip)
{
    const QString chemical
        = "Polychlorinated biphenyls, Aroclor 1254 as delivered in the 1970s to the shipyards";
    const QString lake
        = "Lake Winnipegosis with Cedar Lake and the marshes along the lower Saskatchewan River";
    ModelState.ChemicalName = chemical.toStdString();
    ModelState.LakeName = lake.toStdString();
    showDialog([&](frmPrint &f) {
        EXPECT_TRUE(showsCut(f.lblName[0], chemical));
        EXPECT_TRUE(showsCut(f.lblName[1], lake));
        f.Command2->click();
    });
}

namespace {
// The dialog over a print server with the printers "Office" (the default)
// and "Lab", whose jobs go to files.
class PrintOnServerTest : public PrintTest
{
protected:
    // The recorders are removed, so the dialog lists only the server's printers, in the order
    // "Office", "Lab".
    void SetUp() override
    {
        PrintTest::SetUp();
        platform::installTestPrinters({});
        server = std::make_unique<FakePrintSystem>(QStringList { "Office", "Lab" });
    }
    void TearDown() override
    {
        platform::unloadAllForms(); // before the server's devices go
        server.reset();
        PrintTest::TearDown();
    }
    // Asserts that index 1 is "Lab" before picking it, so a change in list order fails here
    // instead of printing elsewhere.
    static void chooseLab(frmPrint &f)
    {
        ASSERT_EQ(f.cboPrinters->itemText(1), "Lab");
        f.cboPrinters->setCurrentIndex(1);
    }
    std::unique_ptr<FakePrintSystem> server;
};

// The confirmation for Lab, naming the server's address for that printer.
const std::string LabConfirmation = "All printing for this application will be sent to the Lab "
                                    "printer on ipp://localhost/printers/Lab";
}

TEST_F(PrintOnServerTest, AJobTheServerRefusesIsToldAndWritesNothingBack)
{
    // The server accepts the first look-up but refuses jobs for Lab: the refusal comes after the
    // confirmation, and nothing is written back.
    server->rejectJobs("Lab");
    printStayingOpen(true, true, [](frmPrint &f) {
        chooseLab(f);
        f.txtSimID->setText("Run 8");
        f.txtComments->setText("Autumn case");
    });
    ASSERT_EQ(messages.recorded().size(), 2u);
    EXPECT_EQ(messages.recorded()[0].text, LabConfirmation);
    EXPECT_EQ(messages.recorded()[1].title, "Print");
    EXPECT_EQ(messages.recorded()[1].text,
        "Printing on Lab did not succeed.\r\nDestination \"Lab\" is not accepting jobs.");
    EXPECT_EQ(messages.recorded()[1].style, 48);
    EXPECT_TRUE(server->jobs().empty()); // the report refused, the diagram not tried
    EXPECT_EQ(ModelState.SimulationID, "Run 7");
    EXPECT_EQ(ModelState.SimulationComments, "Spring case");
}

// Lab is used once so it becomes current, and is then taken off the server.
TEST_F(PrintOnServerTest, AChosenPrinterThatHasGoneIsNamedAndPrintsNothingUntilAChoice)
{
    showDialog([](frmPrint &f) {
        chooseLab(f);
        print(f, true, false);
    });
    ASSERT_EQ(server->jobsTaken("Lab"), 1);
    // Lab is gone from the server but is still the current printer when the next showing opens.
    server->remove("Lab");
    messages.clear();
    showDialog([](frmPrint &f) {
        f.txtComments->setText("Autumn case");
        print(f, true, true);
        EXPECT_TRUE(f.isVisible());
        // The box still names Lab, so the user sees which printer failed and must pick another.
        EXPECT_EQ(f.cboPrinters->currentText(), "Lab");
        f.Command2->click();
    });
    ASSERT_EQ(messages.recorded().size(), 1u); // no confirmation of another printer
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Lab did not succeed.\r\nThe printer Lab cannot be found. Please "
        "choose a printer in the Print Simulation dialog.");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    // Only the job from the first print reached the server.
    EXPECT_EQ(server->jobs().size(), 1u);
    EXPECT_EQ(ModelState.SimulationComments, "Spring case");

    messages.clear();
    showDialog([](frmPrint &f) {
        // Picking Office gives a confirmation and a job again.
        f.cboPrinters->setCurrentIndex(0);
        print(f, true, false);
    });
    EXPECT_EQ(messages.recorded().at(0).text,
        "All printing for this application will be sent to the Office printer on "
        "ipp://localhost/printers/Office");
    EXPECT_EQ(server->jobsTaken("Office"), 1);
}

// The list shows the printers as they were when the dialog loaded.
TEST_F(PrintOnServerTest, APrinterPickedFromTheListThatHasGoneSinceIsNamedAndNotReplaced)
{
    // Lab is removed after the list was filled, then picked. The stale entry is reported as
    // missing, and the dialog does not fall back to Office.
    printStayingOpen(true, false, [this](frmPrint &f) {
        server->remove("Lab");
        chooseLab(f);
    });
    ASSERT_EQ(messages.recorded().size(), 1u); // no confirmation of another printer
    EXPECT_EQ(messages.recorded()[0].text,
        "Printing on Lab did not succeed.\r\nThe printer Lab cannot be found. Please "
        "choose a printer in the Print Simulation dialog.");
    EXPECT_TRUE(server->jobs().empty());
}

// The look-up that fills the list serves the print that follows; a later
// showing, and a showing after one that printed nothing, look up at Print.
TEST_F(PrintOnServerTest, TheServerIsAskedOnceAPrint)
{
    showDialog([this](frmPrint &f) {
        EXPECT_EQ(server->lookUps(), 1);
        EXPECT_EQ(f.cboPrinters->currentText(), "Office");
        chooseLab(f);
        print(f, true, true);
    });
    EXPECT_EQ(server->lookUps(), 1);
    EXPECT_EQ(server->jobsTaken("Lab"), 2);
    showDialog([](frmPrint &f) { f.Command2->click(); });
    showDialog([](frmPrint &f) { print(f, false, true); });
    EXPECT_EQ(server->lookUps(), 2);
    EXPECT_EQ(server->jobsTaken("Lab"), 3);
    ASSERT_EQ(messages.recorded().size(), 2u);
    EXPECT_EQ(messages.recorded()[0].text, LabConfirmation);
    EXPECT_EQ(messages.recorded()[1].text, LabConfirmation);
}

// The print waits for the server (the paper, the job) before the dialog
// hides: the rest of a double-click on Print still lands nowhere.
TEST_F(PrintOnServerTest, TheRestOfADoubleClickOnPrintLandsNowhere)
{
    // A plain window placed under the dialog that logs every mouse event it receives.
    MouseLog beneath;
    beneath.setWindowFlags(Qt::Window);
    beneath.resize(300, 300);
    beneath.show();
    QPointF at;
    showDialog([&at](frmPrint &f) {
        chooseLab(f);
        f.chkPrint[0]->setChecked(true);
        // The screen point at the middle of Print, taken while the dialog is up, for the second
        // click after it hides.
        at = middleOnScreen(f.cmdOKPrint);
        clickMouse(f.cmdOKPrint);
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(server->jobsTaken("Lab"), 1);
    beneath.seen.clear();
    // A second click at the same point, after the dialog has hidden: no event may reach the window
    // below.
    clickAgainAt(&beneath, at);
    EXPECT_TRUE(beneath.seen.empty()) << beneath.seen.size() << " events reached beneath";
}

// A server that refuses this program its printers: the dialog says so as it
// lists them, offers the PDF file, and prints to it.
TEST_F(PrintOnServerTest, AServerThatRefusesItsListIsToldAndThePdfFilePrints)
{
    ScriptedSaveDialog saveDialog;
    QTemporaryDir dir;
    saveDialog.answerNext(dir.filePath("report.pdf"));
    // The server refuses the look-up, so the list holds only "PDF file". The refusal is shown as
    // the list is filled, before the confirmation.
    server->answerWith(platform::ServerTrouble::Refused);
    showDialog([this](frmPrint &f) {
        ASSERT_EQ(f.cboPrinters->count(), 1);
        EXPECT_EQ(f.cboPrinters->itemText(0), "PDF file");
        EXPECT_EQ(f.cboPrinters->currentText(), "PDF file");
        print(f, true, false);
        EXPECT_FALSE(f.isVisible());
    });
    ASSERT_EQ(messages.recorded().size(), 2u);
    EXPECT_EQ(messages.recorded()[0].title, "Print");
    EXPECT_EQ(messages.recorded()[0].text,
        "The print server asks for a password or refuses this program, so its printers cannot "
        "be used from TARNO. Printing to a PDF file is still possible.");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_EQ(messages.recorded()[1].text,
        "All printing for this application will be sent to a PDF file");
    QFile file(dir.filePath("report.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // A written PDF starts with the bytes "%PDF-".
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // No look-up is made at Print after a refused one at load.
    EXPECT_EQ(server->lookUps(), 1);
}

namespace {
// Answers as planned, and notes at each question what the user had been
// shown and what of the job had been laid out by then.
class WatchingSaveDialog : public ScriptedSaveDialog
{
public:
    // What was on hand at one file question: the proposed name, the number of boxes shown so far,
    // and which parts of the job had been laid out.
    struct Question
    {
        QString fileName; // proposed
        size_t boxesBefore = 0;
        std::string laidOut; // empty: nothing of the job yet
    };

    explicit WatchingSaveDialog(const ScriptedMessages &messages)
        : m_messages(messages)
    {
    }

    // Checks the device's page count and pen position, and whether any Diagram_Print widget
    // exists, then answers from the script.
    QString askSaveFileName(const platform::SaveFileRequest &request) override
    {
        // the run's device: no look-up has been made since the run started
        const platform::Printer &device = platform::currentPrinter();
        QStringList laidOut;
        if (device.pageCount() > 0)
            laidOut << "sheets counted";
        if (device.currentX() > 0 || device.currentY() > 0)
            laidOut << "text placed";
        for (QWidget *widget : QApplication::allWidgets()) {
            if (qobject_cast<Diagram_Print *>(widget))
                laidOut << "diagram made";
        }
        asked.push_back(
            { request.fileName, m_messages.recorded().size(), laidOut.join(", ").toStdString() });
        return ScriptedSaveDialog::askSaveFileName(request);
    }

    std::vector<Question> asked;

private:
    const ScriptedMessages &m_messages;
};
}

// Each job's PDF file is named as the job starts, after the confirmation and
// before anything of the job is laid out; a cancelled name prints nothing,
// says nothing, and leaves the dialog open.
TEST_F(PrintOnServerTest, APdfFilesNameIsAskedBeforeAnythingOfItsJobIsLaidOut)
{
    struct Case
    {
        const char *what;
        // An empty answer is turned into a null name, which the file dialog treats as Cancel.
        QStringList answers; // to the file dialog, in turn; empty: Cancel
        QStringList written;
    };
    const Case cases[] = {
        { "both named", { "report.pdf", "diagram.pdf" }, { "report.pdf", "diagram.pdf" } },
        { "report cancelled, no diagram asked", { "" }, {} },
        { "diagram cancelled", { "report.pdf", "" }, { "report.pdf" } },
    };
    const QStringList proposed = { "TARNO Report.pdf", "TARNO Diagram.pdf" };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        messages.clear();
        QTemporaryDir dir;
        WatchingSaveDialog saveDialog(messages);
        for (const QString &answer : c.answers)
            saveDialog.answerNext(answer.isEmpty() ? QString() : dir.filePath(answer));
        // The dialog hides only when every job is written, so it stays open in both cases that
        // have a Cancel.
        const bool staysOpen = c.written.size() < 2;
        showDialog([staysOpen](frmPrint &f) {
            // Index 2 follows Office and Lab; it is the PDF entry.
            ASSERT_EQ(f.cboPrinters->itemText(2), "PDF file");
            f.cboPrinters->setCurrentIndex(2);
            print(f, true, true);
            EXPECT_EQ(f.isVisible(), staysOpen);
            if (f.isVisible())
                f.Command2->click();
        });
        ASSERT_EQ(saveDialog.asked.size(), c.answers.size());
        for (size_t i = 0; i < saveDialog.asked.size(); ++i) {
            SCOPED_TRACE(i);
            // Each job proposes its own name, the job name plus ".pdf", so the two files do not
            // collide.
            EXPECT_EQ(saveDialog.asked[i].fileName, proposed[i]);
            // Only the confirmation has been shown by each question, and nothing of that job is
            // laid out yet.
            EXPECT_EQ(saveDialog.asked[i].boxesBefore, 1u); // the confirmation alone
            EXPECT_EQ(saveDialog.asked[i].laidOut, "");
        }
        // A cancelled file name adds no message of its own.
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].text,
            "All printing for this application will be sent to a PDF file");
        for (const QString &name : { QString("report.pdf"), QString("diagram.pdf") }) {
            QFile file(dir.filePath(name));
            // Each file exists and starts as a PDF exactly when the case lists it as written.
            EXPECT_EQ(
                file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-", c.written.contains(name))
                << name.toStdString();
        }
    }
    EXPECT_TRUE(server->jobs().empty());
}

// The printer chosen at an earlier print, out of reach now: the message
// names it and says what the server did.
TEST_F(PrintOnServerTest, AChosenPrinterOutOfReachIsNamedWithWhatTheServerDid)
{
    // A first print makes Lab the current printer, so the cases below fail at Print with Lab
    // named.
    showDialog([](frmPrint &f) {
        chooseLab(f);
        print(f, true, false);
    });
    ASSERT_EQ(server->jobsTaken("Lab"), 1);
    struct Case
    {
        platform::ServerTrouble trouble;
        const char *told;
    };
    const Case cases[] = {
        { platform::ServerTrouble::Silent,
            "The print server does not answer, so the printer Lab cannot be reached. Please try "
            "again later, or choose a printer in the Print Simulation dialog." },
        { platform::ServerTrouble::Unreachable,
            "The print server could not be reached, so the printer Lab cannot be used. Please "
            "try again later, or choose a printer in the Print Simulation dialog." },
        { platform::ServerTrouble::Refused,
            "The print server asks for a password or refuses this program, so the printer Lab "
            "cannot be used from TARNO.\r\nPrinting to a PDF file is still possible: choose "
            "PDF file in the Print Simulation dialog." },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.told);
        messages.clear();
        // Each kind of server trouble gives its own wording after the common "did not succeed"
        // line.
        server->answerWith(c.trouble);
        printStayingOpen(true, false);
        ASSERT_EQ(messages.recorded().size(), 1u);
        EXPECT_EQ(messages.recorded()[0].title, "Print");
        EXPECT_EQ(messages.recorded()[0].text,
            std::string("Printing on Lab did not succeed.\r\n") + c.told);
        EXPECT_EQ(messages.recorded()[0].style, 48);
    }
    // Only the first print's job was handed to the server; none of the failing prints got that
    // far.
    EXPECT_EQ(server->jobsHanded(), 1);
}

namespace {
// The bound on the print server's answers, short while it lives: the job
// below is answered only once the test lets it go.
struct ShortAnswerTime
{
    // Sets a 200 ms bound for the object's lifetime; the destructor restores it with a
    // default-constructed duration.
    ShortAnswerTime() { platform::setPrintServerAnswerTime(std::chrono::milliseconds(200)); }
    ~ShortAnswerTime() { platform::setPrintServerAnswerTime({}); }
};
}

// A job that the server answers only after the windows gave up is told as
// not printed, and never prints: held until the windows claim its answer, it
// is cancelled.
TEST_F(PrintOnServerTest, AJobAnsweredAfterTheWindowsGaveUpIsCancelled)
{
    {
        const ShortAnswerTime shortBound;
        // Jobs are held unanswered, so the 200 ms bound runs out while the dialog waits.
        server->holdJobs();
        printStayingOpen(true, false, [](frmPrint &f) { chooseLab(f); });
    }
    ASSERT_EQ(messages.recorded().size(), 2u);
    EXPECT_EQ(messages.recorded()[0].text, LabConfirmation);
    EXPECT_EQ(messages.recorded()[1].text,
        "Printing on Lab did not succeed.\r\nThe print server did not answer within 5 seconds.");
    // After release the late job is not printed; the server lists it as cancelled, for Lab.
    server->release();
    const std::vector<FakePrintSystem::Job> cancelled = server->cancelledJobs();
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0].printer, "Lab");
    EXPECT_TRUE(server->jobs().empty());
}

// The same through the system's print system, against a print server of the
// test's own that answers the document only once the windows gave up: the
// job went to it held, is cancelled, and is never released.
TEST_F(PrintTest, AJobAnsweredTooLateIsHeldCancelledAndNeverReleased)
{
    using namespace std::chrono_literals;
    platform::installTestPrinters({});
    // A temporary folder for the server's socket, made from the run folder template.
    QTemporaryDir dir(runFolderTemplate("ipp-server"));
    FakeIppServer ipp;
    ipp.addPrinter("Lab", "Room 12");
    // The server answers the document request late, after the windows have stopped waiting.
    ipp.reply(FakeIppServer::SendDocument, FakeIppServer::Reply::Late);
    ASSERT_TRUE(ipp.listenAt(dir.filePath("ipp.sock")));
    // Points the print system at the test server's socket while this object lives.
    const ConfiguredServer configured(dir.filePath("ipp.sock"));
    platform::installPrintSystem(nullptr);
    printStayingOpen(true, false);
    // The late answers go out only after the dialog has reported the failure.
    ipp.sendLateAnswers();
    platform::unloadAllForms();
    platform::installPrintSystem(nullptr); // nothing of this server stays for later tests

    ASSERT_EQ(messages.recorded().size(), 2u);
    EXPECT_EQ(messages.recorded()[0].text,
        "All printing for this application will be sent to the Lab printer on Room 12");
    EXPECT_EQ(messages.recorded()[1].text,
        "Printing on Lab did not succeed.\r\nThe print server did not answer within 5 seconds."
        "\r\nThe job Lab-4711 stays held on the print server, where it does not print unless "
        "someone releases it. TARNO takes it off the queue once the server answers again, while "
        "TARNO is running; should \"lpstat -o\" still list it, cancel it with \"cancel "
        "Lab-4711\".");
    // The cancel request is awaited for up to 20 s, since it follows the late answer.
    ASSERT_TRUE(ipp.waitFor(FakeIppServer::CancelJob, 20s)) << "the job was not cancelled";
    int created = 0;
    for (const FakeIppServer::Request &request : ipp.requests()) {
        EXPECT_NE(request.operation, FakeIppServer::ReleaseJob) << "released";
        if (request.operation != FakeIppServer::CreateJob)
            continue;
        ++created;
        // Each job is created held ("job-hold-until" set to "indefinite"), so it cannot print
        // before its answer is claimed. A missing attribute compares as empty and fails.
        EXPECT_EQ(request.attributes.count("job-hold-until")
                ? request.attributes.at("job-hold-until")
                : "",
            "indefinite");
    }
    // Only one job was created, and none was ever released.
    EXPECT_EQ(created, 1);
}
