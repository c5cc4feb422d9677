/*
 * Declares the Results window, whose controls are public members created in createControls and
 * filled in Form_Load from ModelState. Each tab page owns its grids and labels, and each option
 * array maps its element index to the Index argument of its Click handler. The Load steps fill a
 * page once per load, while the private write helpers fill only the unit-dependent columns and are
 * called again whenever an option changes. Construction creates the controls and then connects
 * them, and Form_Load reads the values of the last Compute.
 */
#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

#include <array>
#include <cstdint>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QWidget;

namespace platform {
class OutputGrid;
}

// The Results window: what the last Compute produced, on six tab pages, with
// unit switches that choose among the members stored in each unit.
class Results_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Results_Form(QWidget *parent = nullptr);

    platform::FittedLabel *Label3 = nullptr;
    platform::FittedLabel *Label17 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *OK_Results = nullptr;
    QPushButton *Help_Results = nullptr;

    // Chemical Input
    platform::OutputGrid *GridEmission = nullptr;
    // f Z = C
    std::array<QLabel *, 3> lblGrid2 {};
    platform::OutputGrid *Grid2 = nullptr;
    // Index 0 selects kg/m³ and index 1 selects mol/m³.
    std::array<QRadioButton *, 2> optUnits {};
    // Amounts
    std::array<platform::OutputGrid *, 2> Grid5 {};
    // Mass Balances: elements 1 to 3, as the window numbers them
    std::array<QLabel *, 4> lblMassBalance {};
    std::array<platform::OutputGrid *, 4> GridMassBalances {};
    std::array<QRadioButton *, 3> optMassBalance {};
    // Rate Details
    platform::OutputGrid *Grid3 = nullptr;
    // Form_Load selects index 0 of these options through their handler.
    std::array<QRadioButton *, 2> OptProcessUnits {};
    // D Values
    platform::OutputGrid *Grid6 = nullptr;
    // Index 0 selects hours, 1 days and 2 years, whatever the options' order on screen.
    std::array<QRadioButton *, 3> OptResponse {};

    void Form_Load() override;
    void GridProps();
    void LoadSummary();
    void LoadFandC();
    void LoadAmounts();
    void LoadMassBalance();
    void LoadRateDetails();
    void LoadD();
    void optUnits_Click(int16_t Index);
    void OptProcessUnits_Click(int16_t Index);
    void optMassBalance_Click(int16_t Index);
    void OptResponse_Click(int16_t Index);
    void Help_Results_Click();
    void OK_Results_Click();

private:
    void createControls();
    void createChemicalInputPage(QWidget *page);
    void createFandCPage(QWidget *page);
    void createAmountsPage(QWidget *page);
    void createMassBalancePage(QWidget *page);
    void createRateDetailsPage(QWidget *page);
    void createDValuesPage(QWidget *page);
    void connectHandlers();

    // true writes the kg/m³ members and false the mol/m³ members into column 3 of Grid2.
    void writeConcentrations(bool inKg);
    void writeRates(bool inKg);
    // Both arrays are indexed by process number; water fills column 2 of Grid6 and sediment fills
    // column 3.
    void writeResponseTimes(const QString &unit, const float *water, const float *sediment);
    void writeSystemMassBalance();
    void writeWaterMassBalance();
    void writeSedimentMassBalance();
};
