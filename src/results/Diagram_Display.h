#pragma once

#include "results/DiagramLabels.h"

class QPushButton;

// The lake diagram window: the picture of the lake with the last Compute's
// flows, compartment states and chemical summary over it.
class Diagram_Display : public DiagramLabels
{
    Q_OBJECT
public:
    explicit Diagram_Display(QWidget *parent = nullptr);

    QPushButton *OK_Diagram = nullptr;
    QPushButton *Help_Diagram = nullptr;

    void Form_Load() override;
    void OK_Diagram_Click();
    void Help_Diagram_Click();

private:
    void createControls();
    void connectHandlers();
};
