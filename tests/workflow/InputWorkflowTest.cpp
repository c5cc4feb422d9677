/*
 * Walks the main window through its steps (Simulation ID, chemical properties, lake properties,
 * emissions, Compute) and then its output buttons. It checks which buttons are enabled, which
 * pointer and check labels show, and where focus lands after each click. Dialogs are answered
 * through modals.on handlers or the fixture scripts, and messages through the recorder. Engine
 * test inputs give Compute values it can calculate with. Further tests cover cancelled steps, New
 * Simulation, help and about windows, unanswered Alt keys, and focus in dialogs that OK only
 * hides.
 */
#include "common/WorkflowFixture.h"

#include "chemical/Chemical_Properties_Form.h"
#include "common/DatabaseFiles.h"
#include "common/UserInput.h"
#include "lake/Environmental_Properties_Form.h"
#include "model/EngineTestInputs.h"
#include "model/ModelState.h"
#include "platform/controls/OutputGrid.h"
#include "platform/windows/HelpService.h"
#include "results/Chemical_Properties_Results.h"
#include "results/Results_Form.h"
#include "workflow/About.h"
#include "workflow/Display_Calculations.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/Simulation_ID_Form.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>
#include <functional>

namespace {

// Inputs that the calculation accepts, as the chemical and lake dialogs
// would commit them.
void setComputableInputs()
{
    // Writes the engine's known lake and chemical straight into ModelState. The compute tests call
    // this after giveAllInputs so that these values, not the dialogs' defaults, are computed.
    engine_test::setLakeOntario(ModelState);
    engine_test::setLindane(ModelState);
}

std::vector<QPushButton *> outputs(Main &m)
{
    // The seven output buttons that Compute enables and that any later input step disables;
    // Model_Output_Frame and Simulation_Tools are checked separately.
    return { m.Chemical_Parameters, m.Simulation_Parameters, m.Results, m.Diagram, m.New_Simulation,
        m.Print_Simulation, m.Save_To_File };
}

}

TEST_F(WorkflowTest, EachAcceptedStepShowsItsCheckAndMovesToTheNextButton)
{
    Main &m = main();
    // Empty ID texts are accepted. The pointer hides, the check shows, and only the next step's
    // button is enabled and focused.
    m.ID_Button->click(); // both boxes empty: accepted all the same
    EXPECT_TRUE(m.SimulationIDPointer->isHidden());
    EXPECT_FALSE(m.SimulationIDCheck->isHidden());
    EXPECT_TRUE(m.Chemical_Properties_Button->isEnabled());
    EXPECT_EQ(focused(), m.Chemical_Properties_Button);
    EXPECT_FALSE(m.Environmental_Properties_Button->isEnabled());

    // Repeating the step does not reopen later steps; it only refocuses the button that follows.
    m.ID_Button->click(); // taken again in S1: refocuses its own next button
    EXPECT_EQ(focused(), m.Chemical_Properties_Button);

    m.Chemical_Properties_Button->click();
    EXPECT_FALSE(m.ChemicalPropertiesCheck->isHidden());
    EXPECT_TRUE(m.Environmental_Properties_Button->isEnabled());
    EXPECT_EQ(focused(), m.Environmental_Properties_Button);

    m.Environmental_Properties_Button->click();
    EXPECT_FALSE(m.EnvironmentalPropertiesCheck->isHidden());
    EXPECT_TRUE(m.Emissions_Inflows_Button->isEnabled());
    EXPECT_EQ(focused(), m.Emissions_Inflows_Button);
    EXPECT_FALSE(m.Compute_Button->isEnabled());

    m.Emissions_Inflows_Button->click();
    EXPECT_FALSE(m.EmissionsCheck->isHidden());
    EXPECT_TRUE(m.Compute_Button->isEnabled());
    EXPECT_EQ(focused(), m.Compute_Button);
    // Accepting every input step enables Compute but not the outputs; only Compute does that.
    EXPECT_FALSE(m.Model_Output_Frame->isEnabled()); // accepting never enables the outputs
}

TEST_F(WorkflowTest, CancelledDialogsLeaveTheStepsAsTheyWere)
{
    // The flag lets one handler cancel the first chemical opening. When it is false the handler
    // does nothing, and the later openings below are accepted.
    bool cancelChemical = true;
    modals.on<Chemical_Properties_Form>([&cancelChemical](Chemical_Properties_Form &f) {
        if (cancelChemical)
            f.Cancel_Chemical->click();
    });
    emissionsScript = [](Emissions_and_Inflows_Form &f) {
        f.txtEmiss->setText("5");
        f.Emissions_Cancel->click();
    };
    Main &m = main();
    m.ID_Button->click();
    m.Chemical_Properties_Button->click();
    EXPECT_TRUE(m.ChemicalPropertiesCheck->isHidden());
    EXPECT_FALSE(m.Environmental_Properties_Button->isEnabled());
    EXPECT_FALSE(platform::isLoaded<Chemical_Properties_Form>());

    cancelChemical = false;
    m.Chemical_Properties_Button->click();
    m.Environmental_Properties_Button->click();
    ASSERT_TRUE(m.Emissions_Inflows_Button->isEnabled());
    m.Emissions_Inflows_Button->click();
    // Shown once and cancelled: Cancel unloads the dialog, and the typed 5 goes with it.
    EXPECT_EQ(modals.timesShown(typeid(Emissions_and_Inflows_Form)), 1);
    EXPECT_TRUE(m.EmissionsCheck->isHidden());
    EXPECT_FALSE(m.Compute_Button->isEnabled());
    EXPECT_FALSE(platform::isLoaded<Emissions_and_Inflows_Form>());
    EXPECT_EQ(ModelState.EmissionKg, 0) << "a cancelled emission is not kept";
}

TEST_F(WorkflowTest, ComputeEnablesTheOutputsAndRunsTheCalculation)
{
    giveAllInputs();
    setComputableInputs();
    Main &m = main();
    // The success path: no message, outputs and tools enabled, focus on Chemical_Parameters,
    // Compute still enabled, and a positive, finite total amount.
    m.Compute_Button->click();

    EXPECT_TRUE(messages.recorded().empty());
    EXPECT_TRUE(m.Model_Output_Frame->isEnabled());
    EXPECT_TRUE(m.Simulation_Tools->isEnabled());
    for (QPushButton *output : outputs(m))
        EXPECT_TRUE(output->isEnabled()) << output->text().toStdString();
    EXPECT_EQ(focused(), m.Chemical_Parameters);
    EXPECT_TRUE(m.Compute_Button->isEnabled());
    EXPECT_GT(ModelState.TotalAmountMol, 0);
    EXPECT_TRUE(std::isfinite(ModelState.TotalAmountMol));
}

TEST_F(WorkflowTest, ComputeRefusesMeaninglessInputsWithAMessage)
{
    giveAllInputs();
    setComputableInputs();
    // A chemical type the calculation refuses: Compute reports it before calculating, so the
    // outputs stay off and TotalAmountMol stays 0.
    ModelState.ChemicalType = 3;
    Main &m = main();
    m.Compute_Button->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Cannot Compute");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_NE(messages.recorded()[0].text.find("type"), std::string::npos);
    EXPECT_FALSE(m.Model_Output_Frame->isEnabled());
    for (QPushButton *output : outputs(m))
        EXPECT_FALSE(output->isEnabled());
    EXPECT_EQ(ModelState.TotalAmountMol, 0);
}

TEST_F(WorkflowTest, ComputeAnnouncesResultsThatCannotBeShownAndKeepsTheOutputs)
{
    giveAllInputs();
    setComputableInputs();
    // A melting point that leaves one derived value unshowable. Compute still succeeds and enables
    // the outputs, but announces the problem once.
    ModelState.MeltingPointC = 5000;
    Main &m = main();
    m.Compute_Button->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, "Results Cannot Be Shown");
    EXPECT_EQ(messages.recorded()[0].style, 48);
    EXPECT_NE(
        messages.recorded()[0].text.find("Sub-cooled Liquid Vapour Pressure"), std::string::npos);
    EXPECT_EQ(ModelState.MessageAnswer, "1");
    for (QPushButton *output : outputs(m))
        EXPECT_TRUE(output->isEnabled()) << output->text().toStdString();
    EXPECT_EQ(focused(), m.Chemical_Parameters);

    QString shown;
    modals.on<Chemical_Properties_Results>([&](Chemical_Properties_Results &f) {
        // Row 9, column 1 of the results grid holds the value that cannot be shown, written as
        // "n/a".
        shown = f.Grid1->text(9, 1);
        f.OK_Chemical->click();
    });
    m.Chemical_Parameters->click();
    EXPECT_EQ(shown, "n/a");
}

TEST_F(WorkflowTest, AnInputStepAfterComputeDisablesTheOutputsUntilComputeAgain)
{
    setComputableInputs();
    compute();
    Main &m = main();

    modals.on<Chemical_Properties_Form>(
        [](Chemical_Properties_Form &f) { f.Cancel_Chemical->click(); });
    // Focus starts on an output button, which the cancelled step then disables.
    m.Chemical_Parameters->setFocus();
    // Even a cancelled input step disables every output, because the earlier results may no longer
    // match the inputs; Compute stays enabled.
    m.Chemical_Properties_Button->click(); // cancelled
    EXPECT_FALSE(m.Model_Output_Frame->isEnabled());
    EXPECT_FALSE(m.Simulation_Tools->isEnabled());
    for (QPushButton *output : outputs(m))
        EXPECT_FALSE(output->isEnabled());
    EXPECT_TRUE(m.Compute_Button->isEnabled());

    m.About_TARNO->setFocus();
    // Accepting a step out of sequence after Compute leaves focus where it was. The same holds for
    // the ID step, which also keeps its pointer hidden.
    m.Environmental_Properties_Button->click(); // accepted: no focus move in S4
    EXPECT_EQ(focused(), m.About_TARNO);
    m.ID_Button->click();
    EXPECT_EQ(focused(), m.About_TARNO);
    EXPECT_TRUE(m.SimulationIDPointer->isHidden());

    m.Emissions_Inflows_Button->click(); // the emissions step always focuses Compute
    EXPECT_EQ(focused(), m.Compute_Button);

    m.Compute_Button->click();
    for (QPushButton *output : outputs(m))
        EXPECT_TRUE(output->isEnabled());
}

TEST_F(WorkflowTest, AcceptedLakeDialogStartsOnItsFirstPageNextTime)
{
    modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
        // SSTab1 is built here if the dialog has not made it, so that page 2 exists to switch to.
        if (!f.SSTab1) { // the dialog may not have built its pages yet
            f.SSTab1 = new QTabWidget(&f);
            for (const char *page : { "&Lake Properties", "Particles", "Transport" })
                f.SSTab1->addTab(new QWidget, page);
        }
        f.SSTab1->setCurrentIndex(2);
        f.hide(); // accepted
    });
    Main &m = main();
    m.ID_Button->click();
    m.Chemical_Properties_Button->click();
    m.Environmental_Properties_Button->click();
    ASSERT_TRUE(platform::isLoaded<Environmental_Properties_Form>());
    // After an accepted dialog the main window puts the hidden dialog back on page 0, although it
    // was left on page 2.
    EXPECT_EQ(platform::form<Environmental_Properties_Form>().SSTab1->currentIndex(), 0);
    EXPECT_FALSE(m.EnvironmentalPropertiesCheck->isHidden());
}

TEST_F(WorkflowTest, OutputWindowsHandTheFocusAlong)
{
    setComputableInputs();
    compute();
    Main &m = main();
    struct Case
    {
        QPushButton *button;
        QWidget *focusAfter;
    };
    // Each output window, once closed, focuses the next output button. Diagram and New_Simulation
    // are not in this loop.
    const Case cases[] = { { m.Chemical_Parameters, m.Simulation_Parameters },
        { m.Simulation_Parameters, m.Results }, { m.Results, m.Diagram },
        { m.Print_Simulation, m.Save_To_File } };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button->text().toStdString());
        c.button->click();
        EXPECT_EQ(focused(), c.focusAfter);
    }
    // Results_Form was shown once, by the Results button in the loop.
    EXPECT_EQ(modals.timesShown(typeid(Results_Form)), 1);

    // With Print_Simulation disabled beforehand, Diagram enables it but does not take focus to it,
    // so focus stays on About_TARNO.
    m.Print_Simulation->setEnabled(false);
    m.About_TARNO->setFocus();
    m.Diagram->click();
    EXPECT_TRUE(m.Print_Simulation->isEnabled());
    EXPECT_EQ(focused(), m.About_TARNO);
}

TEST_F(WorkflowTest, NewSimulationCancelledMovesTheFocusToPrintOnly)
{
    setComputableInputs();
    compute();
    Main &m = main();
    // The confirmation is answered with Cancel. MessageAnswer then holds "2", focus moves to
    // Print_Simulation, and nothing is reset.
    messages.answerNext(platform::AnswerCancel);
    m.New_Simulation->click();

    ASSERT_EQ(messages.recorded().size(), 1u);
    EXPECT_EQ(messages.recorded()[0].title, " New Simulation ");
    EXPECT_EQ(messages.recorded()[0].text,
        "\"New Simulation\" results in all program \r\n"
        "forms resetting to their default values\r\n"
        "in order to begin a New Simulation\r\n"
        "Select \"OK\" to Proceed.");
    EXPECT_EQ(messages.recorded()[0].style, 33);
    EXPECT_EQ(ModelState.MessageAnswer, "2");
    EXPECT_EQ(focused(), m.Print_Simulation);
    for (QPushButton *output : outputs(m))
        EXPECT_TRUE(output->isEnabled());
    // The emissions dialog stays loaded because the cancelled New Simulation unloads nothing.
    EXPECT_TRUE(platform::isLoaded<Emissions_and_Inflows_Form>());
}

TEST_F(WorkflowTest, NewSimulationAcceptedStartsAfreshButKeepsTheModel)
{
    idScript = [](Simulation_ID_Form &f) {
        f.SimID->setText("Run A");
        f.Text1->setText("first");
        f.Simulation_ID_OK->click();
    };
    setComputableInputs();
    compute();
    // Captured before New Simulation, to show that the emission in the model survives the reset.
    const float emission = ModelState.EmissionKg;
    Main &m = main();
    m.New_Simulation->click();

    // Only the ID step is open again, with its pointer shown and every check hidden. Outputs and
    // tools are off, but Model_Output_Frame is left enabled.
    EXPECT_TRUE(m.ID_Button->isEnabled());
    EXPECT_EQ(focused(), m.ID_Button);
    for (QPushButton *off : { m.Chemical_Properties_Button, m.Environmental_Properties_Button,
             m.Emissions_Inflows_Button, m.Compute_Button })
        EXPECT_FALSE(off->isEnabled());
    for (QPushButton *output : outputs(m))
        EXPECT_FALSE(output->isEnabled());
    EXPECT_FALSE(m.Simulation_Tools->isEnabled());
    EXPECT_TRUE(m.Model_Output_Frame->isEnabled()); // left as it was
    EXPECT_FALSE(m.SimulationIDPointer->isHidden());
    for (QLabel *check : { m.SimulationIDCheck, m.ChemicalPropertiesCheck,
             m.EnvironmentalPropertiesCheck, m.EmissionsCheck })
        EXPECT_TRUE(check->isHidden());
    EXPECT_EQ(ModelState.SimulationID, "");
    EXPECT_EQ(ModelState.SimulationComments, "");
    EXPECT_EQ(ModelState.EmissionKg, emission);
    // SaveCount is 1 after the accepted New Simulation, and the three input dialogs are unloaded.
    EXPECT_EQ(ModelState.SaveCount, 1);
    for (bool loaded : { platform::isLoaded<Chemical_Properties_Form>(),
             platform::isLoaded<Environmental_Properties_Form>(),
             platform::isLoaded<Emissions_and_Inflows_Form>() })
        EXPECT_FALSE(loaded);

    // the next openings start afresh
    QString idShown = "unset", emissionShown = "unset";
    idScript = [&](Simulation_ID_Form &f) {
        idShown = f.SimID->text() + '|' + f.Text1->text();
        f.Simulation_ID_OK->click();
    };
    emissionsScript = [&](Emissions_and_Inflows_Form &f) {
        emissionShown = f.txtEmiss->text();
        f.Emissions_Cancel->click();
    };
    m.ID_Button->click();
    m.Chemical_Properties_Button->click();
    m.Environmental_Properties_Button->click();
    m.Emissions_Inflows_Button->click();
    // The ID texts come back empty and the emission comes back as its design "0", since the
    // dialogs were unloaded.
    EXPECT_EQ(idShown, "|");
    EXPECT_EQ(emissionShown, "0");
}

TEST_F(WorkflowTest, HelpAboutAndNotesOpenTheirWindows)
{
    std::vector<std::pair<platform::HelpViewer, std::string>> opened;
    platform::setHelpOpener(
        [&](platform::HelpViewer viewer) { opened.emplace_back(viewer, ModelState.HelpTopic); });
    Main &m = main();
    // The main Help opens the large viewer on topic "MAIN" and then focuses Quit.
    m.Help->click();
    platform::setHelpOpener({});
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].first, platform::HelpViewer::Large);
    EXPECT_EQ(opened[0].second, "MAIN");
    EXPECT_EQ(focused(), m.Quit);

    m.About_TARNO->click();
    m.Display->click();
    EXPECT_EQ(modals.timesShown(typeid(About)), 1);
    EXPECT_EQ(modals.timesShown(typeid(Display_Calculations)), 1);
}

// Alt and a letter that no enabled control answers types nothing: the lake
// name stays the built-in one that reaches the model, and the Simulation ID
// dialog, which has no Cancel, keeps its identifier.
TEST_F(WorkflowTest, AnAltKeyNoControlAnswersTypesNothingIntoTheInputs)
{
    // Alt+C and Alt+X find no control in the dialog and type nothing into SimID. Alt+K presses OK,
    // which stores "Run" and unloads the dialog.
    idScript = [](Simulation_ID_Form &f) {
        f.SimID->setText("Run");
        f.SimID->setFocus();
        typeKey(f.SimID, Qt::Key_C, Qt::AltModifier);
        typeKey(f.SimID, Qt::Key_X, Qt::AltModifier);
        EXPECT_EQ(f.SimID->text(), "Run");
        typeKey(f.SimID, Qt::Key_K, Qt::AltModifier);
    };
    modals.on<Chemical_Properties_Form>([](Chemical_Properties_Form &f) {
        pickEntry(f.ChemicalCombo, "Lindane");
        f.OK_Chemical->click();
    });
    modals.on<Environmental_Properties_Form>([](Environmental_Properties_Form &f) {
        // Save_Environment is disabled here, so Alt+S has no enabled control to answer it; neither
        // do Alt+D nor Alt+Shift+S. The combo keeps the built-in lake until Alt+K presses OK.
        ASSERT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
        ASSERT_FALSE(f.Save_Environment->isEnabled());
        f.EnvironmentCombo->setFocus();
        for (Qt::Key key : { Qt::Key_S, Qt::Key_D })
            typeKey(f.EnvironmentCombo, key, Qt::AltModifier);
        typeKey(f.EnvironmentCombo, Qt::Key_S, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(f.EnvironmentCombo->currentText(), "Lake Superior");
        typeKey(f.EnvironmentCombo, Qt::Key_K, Qt::AltModifier);
    });
    Main &m = main();
    m.ID_Button->click();
    EXPECT_EQ(ModelState.SimulationID, "Run");
    EXPECT_FALSE(platform::isLoaded<Simulation_ID_Form>());
    m.Chemical_Properties_Button->click();
    m.Environmental_Properties_Button->click();
    EXPECT_EQ(ModelState.LakeName, "Lake Superior");
    EXPECT_TRUE(m.Emissions_Inflows_Button->isEnabled());
}

// A dialog that OK only hides comes back with the focus where a click on OK
// left it, whether OK was clicked or pressed by its key from a box; the lake
// dialog's page switch on the hidden dialog moves nothing.
TEST_F(WorkflowTest, AHiddenInputDialogComesBackWithTheFocusOnOkHoweverItClosed)
{
    // Each closing ends a dialog's first showing either by a mouse click on OK or by Alt+K typed
    // into the focused box.
    struct Closing
    {
        const char *how;
        std::function<void(QPushButton *ok, QLineEdit *box)> close;
    };
    const Closing closings[] = {
        { "mouse", [](QPushButton *ok, QLineEdit *) { clickMouse(ok); } },
        { "Alt+K",
            [](QPushButton *, QLineEdit *box) { typeKey(box, Qt::Key_K, Qt::AltModifier); } },
    };
    // The handlers are registered once and call whichever script the current iteration has set, so
    // each closing swaps in its own scripts.
    std::function<void(Chemical_Properties_Form &)> chemicalScript;
    std::function<void(Environmental_Properties_Form &)> lakeScript;
    modals.on<Chemical_Properties_Form>([&](Chemical_Properties_Form &f) { chemicalScript(f); });
    modals.on<Environmental_Properties_Form>(
        [&](Environmental_Properties_Form &f) { lakeScript(f); });
    for (const Closing &closing : closings) {
        SCOPED_TRACE(closing.how);
        // Counters and focus records are fresh per iteration, and unloadAllForms at its end makes
        // the next iteration see first showings again.
        QWidget *focusAtReshow[3] = {};
        int shows[3] = {};
        // The first showing focuses a box and closes by the current way. A later showing records
        // the focus it came back with and then clicks OK.
        chemicalScript = [&](Chemical_Properties_Form &f) {
            if (shows[0]++ > 0) {
                focusAtReshow[0] = f.focusWidget();
                f.OK_Chemical->click();
                return;
            }
            pickEntry(f.ChemicalCombo, "Lindane");
            f.Molecular_Mass_TxtBox->setFocus();
            closing.close(f.OK_Chemical, f.Molecular_Mass_TxtBox);
        };
        lakeScript = [&](Environmental_Properties_Form &f) {
            if (shows[1]++ > 0) {
                // The reshown lake dialog is back on page 0 although the first showing left it on
                // page 2.
                EXPECT_EQ(f.SSTab1->currentIndex(), 0);
                focusAtReshow[1] = f.focusWidget();
                f.Environmental_OK->click();
                return;
            }
            f.SSTab1->setCurrentIndex(2);
            f.Sediment_Water_Diffusion_TxtBox->setFocus();
            closing.close(f.Environmental_OK, f.Sediment_Water_Diffusion_TxtBox);
        };
        emissionsScript = [&](Emissions_and_Inflows_Form &f) {
            if (shows[2]++ > 0) {
                focusAtReshow[2] = f.focusWidget();
                f.Emissions_OK->click();
                return;
            }
            f.txtEmiss->setText("1");
            f.txtAirConc->setFocus();
            closing.close(f.Emissions_OK, f.txtAirConc);
        };
        // The first pass shows each dialog for the first time. Compute being enabled proves all
        // three closings were accepted, and the second pass reshows the hidden dialogs.
        giveAllInputs();
        ASSERT_TRUE(main().Compute_Button->isEnabled());
        giveAllInputs();
        using platform::form;
        EXPECT_EQ(focusAtReshow[0], form<Chemical_Properties_Form>().OK_Chemical);
        EXPECT_EQ(focusAtReshow[1], form<Environmental_Properties_Form>().Environmental_OK);
        EXPECT_EQ(focusAtReshow[2], form<Emissions_and_Inflows_Form>().Emissions_OK);
        platform::unloadAllForms();
    }
}
