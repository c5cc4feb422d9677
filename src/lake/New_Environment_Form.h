/*
 * Declares the New Lake dialog. It holds public pointers to its widgets, which createControls
 * fills, and the FieldError flag that CheckEnvironmentFields sets. It also declares the button
 * handlers that connectHandlers connects. Other code reaches the value boxes by their names
 * through lake::valueBoxesOf, so those names must not change.
 */
#pragma once

#include "platform/windows/Form.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The New Lake dialog: a lake typed by hand, checked and handed to the
// Environmental Properties dialog; nothing reaches the model or the database.
class New_Environment_Form : public platform::Form
{
    Q_OBJECT
public:
    // Builds every control and connects its handlers.
    explicit New_Environment_Form(QWidget *parent = nullptr);

    QLabel *Environment_Name = nullptr;
    QLineEdit *NewEnvironmentNameTxtBox = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *Environmental_OK = nullptr;
    QPushButton *Environmental_Cancel = nullptr;
    QPushButton *Environmental_Help = nullptr;

    QGroupBox *Lake_Dimensions = nullptr;
    QGroupBox *Particle_Concentrations = nullptr;
    QGroupBox *Frame1 = nullptr;
    QGroupBox *Organic_Carbon_Contents = nullptr;
    QGroupBox *Water_Flows = nullptr;
    QGroupBox *Sediment_Flows = nullptr;
    QGroupBox *Atmospheric_Deposition = nullptr;
    QGroupBox *Mass_Transfer = nullptr;

    // The value boxes in column order: 14 on the Lake Properties page, 5 on Flows and 6 on
    // Transfer Coefficients.
    QLineEdit *Water_Surface_TxtBox = nullptr;
    QLineEdit *Water_Volume_TxtBox = nullptr;
    QLineEdit *Sediment_TxtBox = nullptr;
    QLineEdit *Conc_Water_TxtBox = nullptr;
    QLineEdit *Conc_Inflow_TxtBox = nullptr;
    QLineEdit *Conc_Aerosol_TxtBox = nullptr;
    // Column 6: tested as 0 to 1 inclusive, where most other boxes must be above zero.
    QLineEdit *Volume_Fraction_TxtBox = nullptr;
    QLineEdit *Density_Particles_Water_TxtBox = nullptr;
    QLineEdit *Density_Sediment_Particles_TxtBox = nullptr;
    QLineEdit *Density_Aerosol_Particles_TxtBox = nullptr;
    // Columns 10 to 13 must be above 0 and at most 1.
    QLineEdit *Fraction_OC_Water_TxtBox = nullptr;
    QLineEdit *Fraction_OC_Sediment_TxtBox = nullptr;
    QLineEdit *Fraction_OC_Inflow_TxtBox = nullptr;
    QLineEdit *Fraction_OC_Resuspended_TxtBox = nullptr;
    QLineEdit *River_Water_TxtBox = nullptr;
    QLineEdit *Water_Outflow_TxtBox = nullptr;
    QLineEdit *Deposition_Rate_Solids_TxtBox = nullptr;
    QLineEdit *Burial_Rate_Solids_TxtBox = nullptr;
    QLineEdit *Resuspension_Rate_Solids_TxtBox = nullptr;
    QLineEdit *Aerosol_Dry_Deposition_Velocity_TxtBox = nullptr;
    QLineEdit *Scavenging_Ratio_TxtBox = nullptr;
    QLineEdit *Rain_Rate_TxtBox = nullptr;
    QLineEdit *Volatilization_Air_TxtBox = nullptr;
    QLineEdit *Volatilization_Water_TxtBox = nullptr;
    QLineEdit *Sediment_Water_Diffusion_TxtBox = nullptr;

    // Set when the name box or a value box fails; OK then leaves the dialog open.
    bool FieldError = false;

    // The 25 value boxes in the order of the lake table's value columns.
    std::array<QLineEdit *, 25> valueBoxes() const;

    // Centres the dialog and brings the first page forward.
    void Form_Load() override;
    void Environmental_OK_Click();
    void Environmental_Cancel_Click();
    void Environmental_Help_Click();

    // Tests the name box first, then the value boxes.
    void CheckEnvironmentFields();
    // Copies the checked name and values into the Environmental Properties dialog.
    void UpdateEnvironmentProp();

private:
    void createControls();
    // createControls makes the three page widgets, then calls one of these for each page to fill
    // it.
    void createLakePropertiesPage(QWidget *page);
    void createFlowsPage(QWidget *page);
    void createTransferPage(QWidget *page);
    void connectHandlers();
    void handBackToPropertiesDialog();
};
