#pragma once

#include "platform/windows/Form.h"

class QCloseEvent;
class QGroupBox;
class QLabel;
class QPushButton;

// The main window: the five frames of buttons from which every other window
// is reached, and the input workflow, whose progress is held nowhere but in
// the enabled state of these buttons and the visibility of the step images.
class Main : public platform::Form
{
    Q_OBJECT
public:
    explicit Main(QWidget *parent = nullptr);

    QGroupBox *Model_Input_Frame = nullptr;
    QPushButton *ID_Button = nullptr;
    QPushButton *Chemical_Properties_Button = nullptr;
    QPushButton *Environmental_Properties_Button = nullptr;
    QPushButton *Emissions_Inflows_Button = nullptr;
    QLabel *SimulationIDPointer = nullptr;
    QLabel *SimulationIDCheck = nullptr;
    QLabel *ChemicalPropertiesCheck = nullptr;
    QLabel *EnvironmentalPropertiesCheck = nullptr;
    QLabel *EmissionsCheck = nullptr;

    QPushButton *Compute_Button = nullptr;

    QGroupBox *Model_Output_Frame = nullptr;
    QPushButton *Chemical_Parameters = nullptr;
    QPushButton *Simulation_Parameters = nullptr;
    QPushButton *Results = nullptr;
    QPushButton *Diagram = nullptr;

    QGroupBox *Calculations = nullptr;
    QPushButton *Display = nullptr;

    QGroupBox *Simulation_Tools = nullptr;
    QPushButton *New_Simulation = nullptr;
    QPushButton *Print_Simulation = nullptr;
    QPushButton *Save_To_File = nullptr;

    QGroupBox *Program_Tools = nullptr;
    QPushButton *About_TARNO = nullptr;
    QPushButton *Help = nullptr;
    QPushButton *Quit = nullptr;

    void Form_Load() override;
    // Moves the five frames and Compute_Button by the desktop size; once, at load.
    void LayoutMainWindow();

    void ID_Button_Click();
    void Chemical_Properties_Button_Click();
    void Environmental_Properties_Button_Click();
    void Emissions_Inflows_Button_Click();
    void Compute_Button_Click();
    void Chemical_Parameters_Click();
    void Simulation_Parameters_Click();
    void Results_Click();
    void Diagram_Click();
    void Print_Simulation_Click();
    void Save_To_File_Click();
    void New_Simulation_Click();
    void Display_Click();
    void About_TARNO_Click();
    void Help_Click();
    void Quit_Click();

    // Input step 1 to 4 accepted: its check image, and the next button
    // enabled and focused while Compute_Button is disabled (step 4: Compute
    // always).
    void InputStepAccepted(int step);

    // Whether the program has been ended by Quit or by the frame.
    bool programEnded() const { return m_ended; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    void createInputFrame();
    void createOutputFrame();
    void createToolFrames();
    void connectHandlers();
    void loadPictures();
    void holdLayoutWhenRestored();
    void setStartState();
    void disableOutputs();
    void enableOutputs();
    void resetWorkflow();
    void endProgram();

    bool m_ended = false;
};
