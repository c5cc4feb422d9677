#pragma once

#include "platform/data/Recordset.h"
#include "platform/windows/Form.h"

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The Environmental Properties dialog: picks, edits, checks and commits the
// simulation's lake, and owns the one connection to the lake table.
class Environmental_Properties_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Environmental_Properties_Form(QWidget *parent = nullptr);

    QLabel *Environment_Name = nullptr;
    QComboBox *EnvironmentCombo = nullptr;
    platform::Recordset EnvironmentData;
    QPushButton *New_Environment_Button = nullptr;
    QTabWidget *SSTab1 = nullptr;

    QGroupBox *Lake_Dimensions = nullptr;
    QLabel *Water_Surface_Area = nullptr;
    QLineEdit *Water_Surface_TxtBox = nullptr;
    QLabel *Water_Volume = nullptr;
    QLineEdit *Water_Volume_TxtBox = nullptr;
    QLabel *Sediment_Active = nullptr;
    QLineEdit *Sediment_TxtBox = nullptr;

    QGroupBox *Particle_Concentrations = nullptr;
    QLabel *Conc_Particles_Water_Column = nullptr;
    QLineEdit *Conc_Water_TxtBox = nullptr;
    QLabel *Conc_Particles_Inflow = nullptr;
    QLineEdit *Conc_Inflow_TxtBox = nullptr;
    QLabel *Conc_Aerosol = nullptr;
    QLineEdit *Conc_Aerosol_TxtBox = nullptr;
    QLabel *Volume_Fraction_Particles = nullptr;
    QLineEdit *Volume_Fraction_TxtBox = nullptr;

    QGroupBox *Frame1 = nullptr;
    QLabel *Density_Particles_Water = nullptr;
    QLineEdit *Density_Particles_Water_TxtBox = nullptr;
    QLabel *Density_Sediment_Particles = nullptr;
    QLineEdit *Density_Sediment_Particles_TxtBox = nullptr;
    QLabel *Density_Aerosol_Particles = nullptr;
    QLineEdit *Density_Aerosol_Particles_TxtBox = nullptr;

    QGroupBox *Organic_Carbon_Contents = nullptr;
    QLabel *Fraction_OC_Water = nullptr;
    QLineEdit *Fraction_OC_Water_TxtBox = nullptr;
    QLabel *Fraction_OC_Sediment = nullptr;
    QLineEdit *Fraction_OC_Sediment_TxtBox = nullptr;
    QLabel *Fraction_OC_Inflow = nullptr;
    QLineEdit *Fraction_OC_Inflow_TxtBox = nullptr;
    QLabel *Fraction_OC_Resuspended = nullptr;
    QLineEdit *Fraction_OC_Resuspended_TxtBox = nullptr;

    QGroupBox *Water_Flows = nullptr;
    QLabel *River_Water = nullptr;
    QLineEdit *River_Water_TxtBox = nullptr;
    QLabel *Water_Outflow = nullptr;
    QLineEdit *Water_Outflow_TxtBox = nullptr;

    QGroupBox *Sediment_Flows = nullptr;
    QLabel *Deposition_Rate_Solids = nullptr;
    QLineEdit *Deposition_Rate_Solids_TxtBox = nullptr;
    QLabel *Burial_Rate_Solids = nullptr;
    QLineEdit *Burial_Rate_Solids_TxtBox = nullptr;
    QLabel *Resuspension_Rate_Solids = nullptr;
    QLineEdit *Resuspension_Rate_Solids_TxtBox = nullptr;

    QGroupBox *Atmospheric_Deposition = nullptr;
    QLabel *Aerosol_Dry_Deposition_Velocity = nullptr;
    QLineEdit *Aerosol_Dry_Deposition_Velocity_TxtBox = nullptr;
    QLabel *Scavenging_Ratio = nullptr;
    QLineEdit *Scavenging_Ratio_TxtBox = nullptr;
    QLabel *Rain_Rate = nullptr;
    QLineEdit *Rain_Rate_TxtBox = nullptr;

    QGroupBox *Mass_Transfer = nullptr;
    QLabel *Volatilization_Air = nullptr;
    QLineEdit *Volatilization_Air_TxtBox = nullptr;
    QLabel *Volatilization_Water = nullptr;
    QLineEdit *Volatilization_Water_TxtBox = nullptr;
    QLabel *Sediment_Water_Diffusion = nullptr;
    QLineEdit *Sediment_Water_Diffusion_TxtBox = nullptr;

    QGroupBox *Database_Operations_Frame = nullptr;
    QPushButton *Save_Environment = nullptr;
    QPushButton *Delete_From_Environment_Database = nullptr;
    QPushButton *Environmental_OK = nullptr;
    QPushButton *Environmental_Cancel = nullptr;
    QPushButton *Environmental_Help = nullptr;

    bool FieldError = false;
    bool NameFound = false;
    bool FieldsMatch = false;

    // The record that the last SearchEnvironmentDatabase found letter for
    // letter (-1 when none): the one a change or deletion must act on.
    qint64 FoundRowId = -1;

    // The 25 value boxes in the order of the lake table's value columns.
    std::array<QLineEdit *, 25> valueBoxes() const;

    void Form_Load() override;
    void EnvironmentCombo_Click();
    void EnvironmentCombo_Change();
    void EnvironmentCombo_LostFocus();
    void Environmental_OK_Click();
    void Environmental_Cancel_Click();
    void Environmental_Help_Click();
    void New_Environment_Button_Click();
    void Save_Environment_Click();
    void Delete_From_Environment_Database_Click();

    void LoadEnvironmentFields();
    void SearchEnvironmentDatabase();
    void CompareEnvironmentFields();
    void CheckEnvironmentFields();

    // Save and Delete are enabled exactly when the name shown is no
    // built-in lake's.
    void applyBuiltInLakeRule();
    // After a failed write: the list shows what the table holds; the name
    // and the values stay as the user typed them, and the rule above holds.
    void keepEntriesAfterFailedWrite();
    // The list's current entry becomes the record shown, so Down moves on from it.
    void followShownRecord();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createLakePropertiesPage(QWidget *page);
    void createFlowsPage(QWidget *page);
    void createTransferPage(QWidget *page);
    void connectHandlers();
    void openEnvironmentData();
    void fillNameList();
    void commitLake();
    void restoreBackgrounds();
    bool refuseBuiltInRecord();
    bool databaseReadable();
};
