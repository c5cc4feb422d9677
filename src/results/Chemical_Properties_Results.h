/*
 * Declares the Chemical Parameters window, with public widgets and handlers named after the form's
 * controls and private builders plus the grid layout helper. m_previousTab is the only state kept
 * between calls: the tab signal's lambda records in it the page being entered, so that the next
 * change can pass the page left to SSTab2_Click.
 */
#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

#include <cstdint>
#include <vector>

class QLabel;
class QPushButton;
class QTabWidget;

namespace platform {
class OutputGrid;
}

// The Chemical Parameters window: the chemical's entered properties and the
// quantities the last Compute derived from them, on three tab pages.
class Chemical_Properties_Results : public platform::Form
{
    Q_OBJECT
public:
    explicit Chemical_Properties_Results(QWidget *parent = nullptr);

    platform::FittedLabel *Label3 = nullptr;
    QTabWidget *SSTab2 = nullptr;
    platform::OutputGrid *Grid1 = nullptr;
    platform::OutputGrid *Grid2 = nullptr;
    platform::OutputGrid *Grid4 = nullptr;
    QPushButton *OK_Chemical = nullptr;
    QPushButton *Help_Chemical = nullptr;

    void Form_Load() override;
    void GrdProps();
    void PopulateGrid1();
    void PopulateGrid2();
    void PopulateGrid4();
    void SSTab2_Click(int16_t PreviousTab);
    void OK_Chemical_Click();
    void Help_Chemical_Click();

private:
    void createControls();
    void connectHandlers();
    void layOutGrid(platform::OutputGrid *grid, const std::vector<int> &widths, int rows);

    // Starts at 0, the first page, which is the current one once the pages are added.
    int m_previousTab = 0;
};
