#pragma once

#include "workflow/frmHelpBase.h"

// The help viewer of the four database dialogs; its text area has no scroll
// bars.
class frmHelpNoScroll : public frmHelpBase
{
    Q_OBJECT
public:
    explicit frmHelpNoScroll(QWidget *parent = nullptr);

    QPushButton *Command1 = nullptr;

    void Form_Load() override;
    void Command1_Click();

private:
    void createControls();
    void connectHandlers();
};
