/*
 * Handles every button of the main window: the four input steps, Compute, the output windows,
 * saving, printing, resetting, help and ending the program. Each input step disables all outputs
 * and opens its dialog through showInputDialog. On acceptance InputStepAccepted shows the step's
 * check image and opens the next step, so a simulation proceeds through ID, chemical, lake and
 * emissions, then Compute. Compute is refused while MeaninglessInputMessage reports anything;
 * otherwise it enables the outputs and runs the model. Message answers are kept in
 * ModelState.MessageAnswer, and endProgram, reached from Quit or the window frame, runs only once.
 */
#include "workflow/Main.h"

#include "chemical/Chemical_Properties_Form.h"
#include "lake/Environmental_Properties_Form.h"
#include "model/Engine.h"
#include "model/InputCheck.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "model/ShownResults.h"
#include "platform/files/AppPath.h"
#include "platform/files/SaveFileDialog.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"
#include "reports/SaveCSV.h"
#include "workflow/About.h"
#include "workflow/Display_Calculations.h"
#include "workflow/Emissions_and_Inflows_Form.h"
#include "workflow/OutputWindows.h"
#include "workflow/Simulation_ID_Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include <cstdint>
#include <limits>

namespace {

// Shows an input dialog and tells whether it is still loaded afterwards: its
// OK hides it, its Cancel unloads it.
bool showInputDialog(platform::Form &dialog)
{
    // If the dialog is destroyed during the modal show, the QPointer becomes null and the result
    // is false, with no access to the freed object.
    QPointer<platform::Form> shown(&dialog);
    // A dialog already unloaded is not shown, and the result is then false.
    if (!dialog.isUnloaded())
        platform::showModal(dialog);
    return shown && !shown->isUnloaded();
}

bool answeredOk(const std::string &answer)
{
    // showMessage returns its answer as text; only its leading number is compared, against
    // platform::AnswerOk.
    return platform::leadingNumber(answer) == platform::AnswerOk;
}

bool isWritten(platform::ReplaceResult end)
{
    // WrittenUnsynced counts as written: the file exists even if it is not yet confirmed on the
    // disk.
    return end == platform::ReplaceResult::Written
        || end == platform::ReplaceResult::WrittenUnsynced;
}

// What a save tells where it is not simply done: the file, and what the
// system said of it.
QString saveEndText(const QString &path, platform::ReplaceResult end, const QString &error)
{
    // Both written results read "was saved", Superseded reads "was not saved" and every other
    // result reads "could not be saved". For example, Superseded with an empty error gives "The
    // simulation was not saved to the file", a line break, then the path.
    const char *happened = isWritten(end)            ? "was saved"
        : end == platform::ReplaceResult::Superseded ? "was not saved"
                                                     : "could not be saved";
    QString text = QStringLiteral("The simulation %1 to the file\r\n").arg(happened) + path;
    if (!error.isEmpty())
        text += QStringLiteral("\r\n\r\n") + error;
    return text;
}

// A written file moves the next proposal on; at the counter's limit it repeats.
void countSave()
{
    // SaveCount is held at or below the largest int16_t, 32767; there it stays, so the proposed
    // name Sim32767 repeats instead of overflowing.
    if (ModelState.SaveCount < std::numeric_limits<int16_t>::max())
        ++ModelState.SaveCount;
}

}

Main::Main(QWidget *parent)
    : platform::Form(parent)
{
    // The controls must exist before connectHandlers wires their clicked signals.
    createControls();
    connectHandlers();
}

void Main::connectHandlers()
{
    connect(ID_Button, &QPushButton::clicked, this, &Main::ID_Button_Click);
    connect(Chemical_Properties_Button, &QPushButton::clicked, this,
        &Main::Chemical_Properties_Button_Click);
    connect(Environmental_Properties_Button, &QPushButton::clicked, this,
        &Main::Environmental_Properties_Button_Click);
    connect(Emissions_Inflows_Button, &QPushButton::clicked, this,
        &Main::Emissions_Inflows_Button_Click);
    connect(Compute_Button, &QPushButton::clicked, this, &Main::Compute_Button_Click);
    connect(Chemical_Parameters, &QPushButton::clicked, this, &Main::Chemical_Parameters_Click);
    connect(Simulation_Parameters, &QPushButton::clicked, this, &Main::Simulation_Parameters_Click);
    connect(Results, &QPushButton::clicked, this, &Main::Results_Click);
    connect(Diagram, &QPushButton::clicked, this, &Main::Diagram_Click);
    connect(Print_Simulation, &QPushButton::clicked, this, &Main::Print_Simulation_Click);
    connect(Save_To_File, &QPushButton::clicked, this, &Main::Save_To_File_Click);
    connect(New_Simulation, &QPushButton::clicked, this, &Main::New_Simulation_Click);
    connect(Display, &QPushButton::clicked, this, &Main::Display_Click);
    connect(About_TARNO, &QPushButton::clicked, this, &Main::About_TARNO_Click);
    connect(Help, &QPushButton::clicked, this, &Main::Help_Click);
    connect(Quit, &QPushButton::clicked, this, &Main::Quit_Click);
}

void Main::Form_Load()
{
    // The start state is set last, overriding whatever enabled state the controls were created
    // with.
    LayoutMainWindow();
    loadPictures();
    LoadErrMsgs(); // no message box can come before the catalogue exists
    setStartState();
}

void Main::setStartState()
{
    // Only step 1 is open at start; Compute_Button is not touched here and keeps the disabled
    // state it was created with.
    Model_Input_Frame->setEnabled(true);
    ID_Button->setEnabled(true);
    for (QWidget *control :
        { static_cast<QWidget *>(Chemical_Properties_Button),
            static_cast<QWidget *>(Environmental_Properties_Button),
            static_cast<QWidget *>(Emissions_Inflows_Button),
            static_cast<QWidget *>(Model_Output_Frame), static_cast<QWidget *>(Chemical_Parameters),
            static_cast<QWidget *>(Simulation_Parameters), static_cast<QWidget *>(Results),
            static_cast<QWidget *>(Diagram) })
        control->setEnabled(false);
}

void Main::disableOutputs()
{
    // Called as each input dialog opens, so results computed from earlier inputs cannot be viewed
    // or saved until Compute runs again; Compute_Button itself keeps its state.
    for (QWidget *control :
        { static_cast<QWidget *>(Model_Output_Frame), static_cast<QWidget *>(Chemical_Parameters),
            static_cast<QWidget *>(Simulation_Parameters), static_cast<QWidget *>(Results),
            static_cast<QWidget *>(Diagram), static_cast<QWidget *>(Simulation_Tools),
            static_cast<QWidget *>(New_Simulation), static_cast<QWidget *>(Save_To_File),
            static_cast<QWidget *>(Print_Simulation) })
        control->setEnabled(false);
}

void Main::enableOutputs()
{
    // The same set as disableOutputs; Compute_Button_Click calls it before computing.
    for (QWidget *control :
        { static_cast<QWidget *>(Model_Output_Frame), static_cast<QWidget *>(Chemical_Parameters),
            static_cast<QWidget *>(Simulation_Parameters), static_cast<QWidget *>(Diagram),
            static_cast<QWidget *>(Results), static_cast<QWidget *>(Simulation_Tools),
            static_cast<QWidget *>(New_Simulation), static_cast<QWidget *>(Save_To_File),
            static_cast<QWidget *>(Print_Simulation) })
        control->setEnabled(true);
}

void Main::InputStepAccepted(int step)
{
    // Read before step 4 enables Compute, so it tells whether all four steps had already been
    // accepted once.
    const bool allGiven = Compute_Button->isEnabled();
    switch (step) {
    case 1:
        SimulationIDPointer->hide();
        SimulationIDCheck->show();
        break;
    case 2:
        if (!allGiven)
            ChemicalPropertiesCheck->show();
        break;
    case 3:
        EnvironmentalPropertiesCheck->show();
        break;
    case 4:
        EmissionsCheck->show();
        break;
    // Any step outside 1 to 4 changes nothing.
    default:
        return;
    }
    // Step 4 enables and focuses Compute whether or not the steps were all given before.
    if (step == 4) {
        Compute_Button->setEnabled(true);
        Compute_Button->setFocus();
        return;
    }
    if (allGiven)
        return; // a step taken again after all four: the focus stays
    QPushButton *next[]
        = { Chemical_Properties_Button, Environmental_Properties_Button, Emissions_Inflows_Button };
    // next[step - 1] is the button of the following step: step 1 opens Chemical_Properties_Button,
    // and step 3 opens Emissions_Inflows_Button.
    next[step - 1]->setEnabled(true);
    next[step - 1]->setFocus();
}

void Main::ID_Button_Click()
{
    // Opening any input step disables the outputs first, even if its dialog is then cancelled.
    disableOutputs();
    showInputDialog(platform::form<Simulation_ID_Form>());
    // its only way out is its OK
    InputStepAccepted(1);
}

void Main::Chemical_Properties_Button_Click()
{
    disableOutputs();
    // A cancelled dialog is unloaded, so no check image appears and the next step stays closed,
    // while the outputs remain disabled.
    if (showInputDialog(platform::form<Chemical_Properties_Form>()))
        InputStepAccepted(2);
}

void Main::Environmental_Properties_Button_Click()
{
    disableOutputs();
    if (!showInputDialog(platform::form<Environmental_Properties_Form>()))
        return;
    InputStepAccepted(3);
    // every opening starts on the first page
    if (QTabWidget *tabs = platform::form<Environmental_Properties_Form>().SSTab1)
        tabs->setCurrentIndex(0);
}

void Main::Emissions_Inflows_Button_Click()
{
    disableOutputs();
    if (showInputDialog(platform::form<Emissions_and_Inflows_Form>()))
        InputStepAccepted(4);
}

void Main::Compute_Button_Click()
{
    // Any non-empty message stops Compute before the outputs are enabled, so they stay disabled
    // from the input step that came before.
    const std::string meaningless = MeaninglessInputMessage();
    if (!meaningless.empty()) {
        ModelState.MessageAnswer
            = platform::showMessage("Cannot Compute", meaningless, platform::ExclamationOkStyle);
        return;
    }
    enableOutputs();
    ComputeModel();
    // the outputs stay open: what is finite is still worth reading
    const std::string notFinite = NonFiniteResultsMessage();
    if (!notFinite.empty())
        ModelState.MessageAnswer = platform::showMessage(
            "Results Cannot Be Shown", notFinite, platform::ExclamationOkStyle);
    Chemical_Parameters->setFocus();
}

// The output windows cannot reach this window; what their OK does here
// follows once their modal show has returned.
void Main::Chemical_Parameters_Click()
{
    // The focus walks the output chain: Chemical Parameters, Environment Parameters, Results,
    // Diagram, then Print, Save and About.
    openChemicalParameters();
    Simulation_Parameters->setFocus();
}

void Main::Simulation_Parameters_Click()
{
    openEnvironmentParameters();
    Results->setFocus();
}

void Main::Results_Click()
{
    openResults();
    Diagram->setFocus();
}

void Main::Diagram_Click()
{
    openDiagram();
    // Diagram moves no focus; it only enables Print_Simulation.
    Print_Simulation->setEnabled(true);
}

void Main::Print_Simulation_Click()
{
    openPrintDialog();
    Save_To_File->setFocus();
}

void Main::Save_To_File_Click()
{
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save Simulation Data");
    request.filter = QStringLiteral("Comma Separated Value (*.csv)|*.csv");
    request.defaultExtension = QStringLiteral("csv");
    request.initialFolder = platform::appPath();
    // The proposed name counts saves: with SaveCount 3 the dialog offers Sim3, given the csv
    // extension by defaultExtension.
    request.fileName = QStringLiteral("Sim") + QString::number(ModelState.SaveCount);
    request.overwritePrompt = true;
    request.pathMustExist = true;
    const QString path = platform::saveFileDialog().askSaveFileName(request);
    if (path.isEmpty())
        return; // cancelled: nothing written, nothing counted

    QString error;
    // The callback reports a later outcome on its own, counting it when written. path is captured
    // by value, so the callback does not depend on this handler's frame.
    const platform::ReplaceResult saved
        = SaveCSV(path, &error, [path](platform::ReplaceResult late, const QString &lateError) {
              // counted once it is told as written, so that the next proposal
              // is not this file; a file unconfirmed on the disk is a warning
              if (isWritten(late))
                  countSave();
              platform::messages().show(QStringLiteral("Save Simulation Data"),
                  saveEndText(path, late, lateError),
                  late == platform::ReplaceResult::Written ? platform::InformationOkStyle
                                                           : platform::ExclamationOkStyle);
          });
    if (saved == platform::ReplaceResult::Left)
        return; // the user stopped waiting: nothing counted yet, the focus where it was
    // Written alone needs no message. WrittenUnsynced is told with a warning and then counted,
    // while Superseded or a failure is told and ends here without counting.
    if (saved != platform::ReplaceResult::Written) {
        // written, though perhaps not yet on the disk: told as written, and counted
        ModelState.MessageAnswer
            = std::to_string(platform::messages().show(QStringLiteral("Save Simulation Data"),
                saveEndText(path, saved, error), platform::ExclamationOkStyle));
        if (!isWritten(saved))
            return;
    }
    // Reached for Written and WrittenUnsynced only.
    countSave();
    About_TARNO->setFocus();
}

void Main::New_Simulation_Click()
{
    const std::string text = "\"New Simulation\" results in all program \r\n"
                             "forms resetting to their default values\r\n"
                             "in order to begin a New Simulation\r\n"
                             "Select \"OK\" to Proceed.";
    ModelState.MessageAnswer
        = platform::showMessage(" New Simulation ", text, platform::QuestionOkCancelStyle);
    // Cancel keeps everything and moves the focus to Print_Simulation.
    if (!answeredOk(ModelState.MessageAnswer)) {
        Print_Simulation->setFocus();
        return;
    }
    // The wait cursor lasts until resetWorkflow returns, when wait goes out of scope.
    platform::WaitCursor wait;
    resetWorkflow();
}

void Main::resetWorkflow()
{
    // Unlike setStartState, this also disables Compute_Button and the simulation tools, and it
    // leaves the frames' own enabled state as it is.
    ID_Button->setEnabled(true);
    for (QWidget *control : { static_cast<QWidget *>(Chemical_Properties_Button),
             static_cast<QWidget *>(Environmental_Properties_Button),
             static_cast<QWidget *>(Emissions_Inflows_Button),
             static_cast<QWidget *>(Chemical_Parameters),
             static_cast<QWidget *>(Simulation_Parameters), static_cast<QWidget *>(Results),
             static_cast<QWidget *>(Diagram), static_cast<QWidget *>(Compute_Button),
             static_cast<QWidget *>(Simulation_Tools), static_cast<QWidget *>(New_Simulation),
             static_cast<QWidget *>(Save_To_File), static_cast<QWidget *>(Print_Simulation) })
        control->setEnabled(false);
    SimulationIDPointer->show();
    for (QLabel *image : { SimulationIDCheck, ChemicalPropertiesCheck, EnvironmentalPropertiesCheck,
             EmissionsCheck })
        image->hide();
    // Unloading the four input dialogs means each is loaded anew at its next opening. The
    // simulation ID and comments are cleared in ModelState as well, since they are kept there too.
    platform::unload<Simulation_ID_Form>();
    ModelState.SimulationID.clear();
    ModelState.SimulationComments.clear();
    platform::unload<Chemical_Properties_Form>();
    platform::unload<Environmental_Properties_Form>();
    platform::unload<Emissions_and_Inflows_Form>();
    ID_Button->setFocus();
}

void Main::Display_Click() { platform::showModal(platform::form<Display_Calculations>()); }

void Main::About_TARNO_Click() { platform::showModal(platform::form<About>()); }

void Main::Help_Click()
{
    // The topic is stored before the viewer opens; "MAIN" is the Large viewer's entry whose close
    // action is FocusQuit.
    ModelState.HelpTopic = "MAIN";
    {
        // The cursor is released as soon as the block ends, before the viewer opens.
        platform::WaitCursor wait; // the pointer passes through the hourglass
    }
    platform::showHelp(platform::HelpViewer::Large);
    // the viewer's Close hands the focus to Quit; it cannot reach this window
    Quit->setFocus();
}

void Main::Quit_Click()
{
    // Only an OK answer ends the program; any other answer leaves it running.
    ModelState.MessageAnswer = platform::showMessage(" Program Exit ",
        " Do you wish to exit the TARNO Program? ", platform::QuestionOkCancelStyle);
    if (answeredOk(ModelState.MessageAnswer))
        endProgram();
}

void Main::closeEvent(QCloseEvent *event)
{
    // A close from the frame is always accepted, with no exit question.
    event->accept();
    endProgram();
}

void Main::endProgram()
{
    // Both Quit and the frame lead here; any second call returns at once, so the windows are
    // hidden and exit is requested only once.
    if (m_ended)
        return;
    m_ended = true;
    // every window still loaded closes without running its handlers
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window != this)
            window->hide();
    }
    unload();
    // Only a running event loop can be left; exit() outside one would make
    // every later loop return at once.
    if (QThread::currentThread()->loopLevel() > 0)
        QCoreApplication::exit(0);
}
