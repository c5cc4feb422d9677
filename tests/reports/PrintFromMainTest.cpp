/*
 * Drives the print dialog the way the main window's Print button opens it after Compute, with one
 * recorder installed as the only printer. SetUp scripts the chemical and environment pickers,
 * computes and stops the test unless printing is enabled; TearDown takes the recorder out before
 * the workflow fixture ends. Each test registers scripts that play in the modal showings of
 * frmPrint, clicks main-window buttons, then checks the model, the recorder's jobs and texts,
 * focus, and what a later showing proposes. Several tests depend on one dialog object surviving
 * between showings.
 */
#include "common/TestPrinters.h"
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Properties_Form.h"
#include "common/DatabaseFiles.h"
#include "lake/Environmental_Properties_Form.h"

#include "common/PrinterRecorder.h"
#include "model/ModelState.h"
#include "platform/windows/Modal.h"
#include "reports/frmPrint.h"
#include "workflow/Simulation_ID_Form.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

// The dialog as the main window opens it after Compute.
class PrintFromMainTest : public WorkflowTest
{
protected:
    void SetUp() override
    {
        WorkflowTest::SetUp();
        // Printing from the dialog lands in `printer`; TearDown installs an empty list, so the
        // recorder, which dies with the fixture, is not left installed.
        platform::installTestPrinters({ &printer });
        modals.on<Chemical_Properties_Form>([](Chemical_Properties_Form &f) {
            pickEntry(f.ChemicalCombo, "Lindane");
            f.OK_Chemical->click();
        });
        modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
            pickEntry(f.EnvironmentCombo, "Lake Ontario");
            f.Environmental_OK->click();
        });
        // Computes with Lindane and Lake Ontario picked by the scripts above; the assertion below
        // ends the test early if Compute did not enable Print.
        compute();
        ASSERT_TRUE(main().Print_Simulation->isEnabled());
    }
    void TearDown() override
    {
        platform::installTestPrinters({});
        WorkflowTest::TearDown();
    }
    platform::PrinterRecorder printer;
};

// The first showing prints the report and the second cancels; both must hide the dialog and leave
// focus on Save_To_File, and cancelling adds no job.
TEST_F(PrintFromMainTest, PrintAndCancelHideTheDialogAndFocusSaveToFile)
{
    modals.on<frmPrint>([](frmPrint &f) {
        f.txtComments->setText("printed from the main window");
        f.chkPrint[0]->setChecked(true);
        f.cmdOKPrint->click();
    });
    modals.on<frmPrint>([](frmPrint &f) { f.Command2->click(); });

    main().Print_Simulation->click();
    EXPECT_EQ(ModelState.SimulationComments, "printed from the main window");
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_FALSE(platform::form<frmPrint>().isVisible());
    EXPECT_EQ(focused(), main().Save_To_File);

    // Focus is moved away first, so the check after cancelling shows that cancelling itself puts
    // focus on Save_To_File.
    main().About_TARNO->setFocus();
    main().Print_Simulation->click();
    EXPECT_EQ(printer.jobs(), 1);
    EXPECT_EQ(focused(), main().Save_To_File);
    EXPECT_EQ(modals.timesShown(typeid(frmPrint)), 2);
}

namespace {
// Whether the text stands on a page of that job (1 for the first).
bool printedText(const platform::PrinterRecorder &printer, int job, const QString &text)
{
    // Job numbers start at 1; a match needs both the job and the exact text, so job 2 can be
    // checked for the absence of job 1's identifier.
    for (const auto &page : printer.pages()) {
        for (const auto &t : page.texts) {
            if (page.job == job && t.text == text)
                return true;
        }
    }
    return false;
}
}

TEST_F(PrintFromMainTest, ANewIdentifierIsProposedPrintedAndKept)
{
    modals.on<frmPrint>([](frmPrint &f) {
        f.txtSimID->setText("Run A");
        f.chkPrint[0]->setChecked(true);
        f.cmdOKPrint->click();
    });
    QString proposed;
    modals.on<frmPrint>([&proposed](frmPrint &f) {
        proposed = f.txtSimID->text() + '|' + f.txtComments->text();
        f.cmdOKPrint->click();
    });
    main().Print_Simulation->click();
    ASSERT_TRUE(printedText(printer, 1, "Run A"));

    // The ID form must propose "Run A", showing that the identifier printed in the first job
    // reached the model; it then sets new texts before a second Compute.
    idScript = [](Simulation_ID_Form &f) {
        EXPECT_EQ(f.SimID->text(), "Run A");
        f.SimID->setText("Run B");
        f.Text1->setText("second case");
        f.Simulation_ID_OK->click();
    };
    main().ID_Button->click();
    main().Compute_Button->click();
    main().Print_Simulation->click();
    // The second opening proposes the model's new texts, not the texts last typed into the dialog.
    EXPECT_EQ(proposed, "Run B|second case");
    ASSERT_EQ(printer.jobs(), 2);
    EXPECT_TRUE(printedText(printer, 2, "Run B"));
    EXPECT_FALSE(printedText(printer, 2, "Run A"));
    EXPECT_EQ(ModelState.SimulationID, "Run B");
    EXPECT_EQ(ModelState.SimulationComments, "second case");
}

TEST_F(PrintFromMainTest, AfterNewSimulationTheDialogStaysLoadedAndProposesNoTexts)
{
    ModelState.SimulationID = "Run A";
    QStringList proposed;
    modals.on<frmPrint>([&proposed](frmPrint &f) {
        proposed << f.txtSimID->text();
        f.Command2->click();
    });
    main().Print_Simulation->click();
    // Queues 1 as the answer to the next message box, the one New Simulation is expected to raise.
    messages.answerNext(1);
    main().New_Simulation->click();
    ASSERT_TRUE(platform::isLoaded<frmPrint>());
    // Shown directly, since the dialog stays loaded; its proposal must now be empty, so New
    // Simulation cleared the identifier it showed before.
    platform::form<frmPrint>().showFromMain();
    EXPECT_EQ(proposed, QStringList({ "Run A", "" }));
}

namespace {
// The identifier and comment lines of a saved file, as "ID|comment".
QString exportedTexts(const QString &path)
{
    // Returns "<no file>" when the file cannot be opened, so the comparison fails with a readable
    // value.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "<no file>";
    QString id, comments;
    // Lines split on CRLF; "Simulation ID," is 14 characters and "Additional Comments," 20, so
    // mid() keeps what follows each comma. A later matching line overwrites an earlier one.
    for (const QString &line : QString::fromLatin1(file.readAll()).split("\r\n")) {
        if (line.startsWith("Simulation ID,"))
            id = line.mid(14);
        if (line.startsWith("Additional Comments,"))
            comments = line.mid(20);
    }
    return id + '|' + comments;
}
}

// The texts typed in the dialog are kept only when something was printed
// with them: in the model, in what the next opening proposes and in the
// next export.
TEST_F(PrintFromMainTest, WhatARunLeavesDependsOnWhatItPrinted)
{
    // FirstJob and SecondJob pick which job of the print run the recorder fails; with both items
    // ticked the report is job 1 and the diagram job 2.
    enum Fault { None, FirstJob, SecondJob };
    struct Case
    {
        const char *outcome;
        bool tables;
        bool diagram;
        Fault fault;
        int jobs; // that reached the printer
        QString kept; // "ID|comment" in the model, the next opening and the export
    };
    const QString before = "Run 7|Spring case";
    const QString typed = "Run 8|Autumn case";
    const Case cases[] = {
        { "report failed", true, false, FirstJob, 0, before },
        { "report failed, so no diagram", true, true, FirstJob, 0, before },
        { "diagram failed", false, true, FirstJob, 0, before },
        { "report printed", true, false, None, 1, typed },
        { "diagram printed", false, true, None, 1, typed },
        { "report and diagram printed", true, true, None, 2, typed },
        { "report printed, diagram failed", true, true, SecondJob, 1, typed },
    };
    // The first showing of each case prints; the second only looks.
    const Case *current = nullptr;
    // The one script serves every showing: with `printing` set it types new texts and prints the
    // case's items, otherwise it records the proposal and cancels.
    bool printing = false;
    QString proposed;
    modals.on<frmPrint>([&](frmPrint &f) {
        if (!printing) {
            proposed = f.txtSimID->text() + '|' + f.txtComments->text();
            f.Command2->click();
            return;
        }
        f.txtSimID->setText("Run 8");
        f.txtComments->setText("Autumn case");
        f.chkPrint[0]->setChecked(current->tables);
        f.chkPrint[1]->setChecked(current->diagram);
        f.cmdOKPrint->click();
        // A failed job leaves the dialog open, so it is cancelled to let the modal show return.
        if (f.isVisible())
            f.Command2->click();
    });
    QTemporaryDir out;
    int run = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.outcome);
        // The model is reset each case, so `kept` is measured against the same "Run 7|Spring case"
        // every time.
        ModelState.SimulationID = "Run 7";
        ModelState.SimulationComments = "Spring case";
        // The recorder keeps jobs across cases, so only the difference from this count belongs to
        // the case.
        const int jobsBefore = printer.jobs();
        if (c.fault != None)
            printer.failNextJob("jammed", c.fault == SecondJob ? 1 : 0);
        current = &c;
        printing = true;
        main().Print_Simulation->click();
        EXPECT_EQ(printer.jobs() - jobsBefore, c.jobs);
        EXPECT_EQ(
            QString::fromStdString(ModelState.SimulationID + '|' + ModelState.SimulationComments),
            c.kept);

        printing = false;
        main().Print_Simulation->click();
        EXPECT_EQ(proposed, c.kept);

        // Each case exports to its own numbered file in the temporary directory, so no case reads
        // an earlier case's file.
        const QString path = out.filePath(QString("Sim%1.csv").arg(++run));
        saveDialog.answerNext(path);
        main().Save_To_File->click();
        EXPECT_EQ(exportedTexts(path), c.kept);
    }
}
