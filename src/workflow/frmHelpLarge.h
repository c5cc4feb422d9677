#pragma once

#include "workflow/frmHelpBase.h"

// The large help viewer: the main window's and the input and result windows'
// help, the print dialog's and the New Features text.
class frmHelpLarge : public frmHelpBase
{
    Q_OBJECT
public:
    explicit frmHelpLarge(QWidget *parent = nullptr);

    QPushButton *cmdClose = nullptr;

    void Form_Load() override;
    void cmdClose_Click();

private:
    void createControls();
    void connectHandlers();
};
