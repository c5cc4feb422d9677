#pragma once

#include "workflow/frmHelpBase.h"

// The small help viewer: the Simulation ID and emissions dialogs', the
// environment parameters' and the diagram's help.
class frmHelpSmall : public frmHelpBase
{
    Q_OBJECT
public:
    explicit frmHelpSmall(QWidget *parent = nullptr);

    QPushButton *Command1 = nullptr;

    void Form_Load() override;
    void Command1_Click();
    // Gives the opener's title its colour back, for the codes that need it.
    void ResetColour();

private:
    void createControls();
    void connectHandlers();
};
