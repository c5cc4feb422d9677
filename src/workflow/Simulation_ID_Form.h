#pragma once

#include "platform/windows/Form.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// Input step 1: a free-text identifier of the simulation and a comment, taken
// as typed. Its OK is the only way out; it unloads the dialog.
class Simulation_ID_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Simulation_ID_Form(QWidget *parent = nullptr);

    // lblTitle (element 1 of its array) is the base's title label.
    QLabel *Simulation_ID_Label = nullptr;
    std::array<QLabel *, 3> Label1 = {}; // elements 0 and 2
    QLineEdit *SimID = nullptr;
    QLineEdit *Text1 = nullptr;
    QPushButton *Simulation_ID_OK = nullptr;
    QPushButton *Simulation_ID_Help = nullptr;

    void Form_Load() override;
    void Simulation_ID_OK_Click();
    void Simulation_ID_Help_Click();

private:
    void createControls();
    void connectHandlers();
};
