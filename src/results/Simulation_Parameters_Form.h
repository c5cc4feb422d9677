/*
 * Declares the Environmental Parameters window, with public pointers to its tab control, its grids
 * and its buttons. Its own Form_Load fills all of these from ModelState. The controls are built
 * and wired by the private createControls and connectHandlers, and every grid is shaped through
 * layOutGrid.
 */
#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

#include <vector>

// Only pointers to these classes appear here, so forward declarations are enough, and the full
// headers are included by the source files.
class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class OutputGrid;
}

// The Environmental Parameters window: the lake's entered values and what the
// last Compute derived from them, on three tab pages.
class Simulation_Parameters_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Simulation_Parameters_Form(QWidget *parent = nullptr);

    // Shows the lake name from ModelState, which Form_Load sets.
    platform::FittedLabel *Label17 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    // Lake Data
    platform::OutputGrid *Grid1 = nullptr;
    platform::OutputGrid *Grid5 = nullptr;
    QLabel *Label2 = nullptr;
    platform::OutputGrid *Grid4 = nullptr;
    // Particle Properties
    platform::OutputGrid *Grid3 = nullptr;
    // Transfer Rates
    platform::OutputGrid *Grid9 = nullptr;
    platform::OutputGrid *Grid7 = nullptr;
    QLabel *lblGrid2 = nullptr;
    platform::OutputGrid *Grid2 = nullptr;
    QPushButton *OK_Simulation_Parameters = nullptr;
    QPushButton *Help_Simultion_Parameters = nullptr;

    void Form_Load() override;
    void GridProps();
    void LoadLakeData();
    void LoadParticleParams();
    void LoadTransferRates();
    void OK_Simulation_Parameters_Click();
    void Help_Simultion_Parameters_Click();

private:
    void createControls();
    void connectHandlers();
    // Applies the common grid shape. The width margin is fixed inside it, so callers choose only
    // the widths, the row count and the height margin.
    void layOutGrid(
        platform::OutputGrid *grid, const std::vector<int> &widths, int rows, int heightMargin);
};
