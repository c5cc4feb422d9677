#pragma once

#include "platform/ElidedLabel.h"
#include "platform/Form.h"
#include "platform/ValueLabel.h"

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;

// The confirmation dialog: shows the chemical concerned and, on OK, adds,
// changes or deletes its record, then reloads the Chemical Properties dialog.
class Chemical_Database_Operations : public platform::Form
{
    Q_OBJECT
public:
    explicit Chemical_Database_Operations(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label2 = nullptr;
    platform::ElidedLabel *Label14 = nullptr;
    QGroupBox *Chemical_Properties_Frame1 = nullptr;
    QLabel *type = nullptr;
    platform::ValueLabel *Label15 = nullptr;
    QLabel *Molecular_Mass = nullptr;
    platform::ValueLabel *Label5 = nullptr;
    QLabel *Temperature = nullptr;
    platform::ValueLabel *Label6 = nullptr;
    std::array<QLabel *, 3> lblDegradation{};
    platform::ValueLabel *Label3 = nullptr;
    platform::ValueLabel *Label4 = nullptr;
    QGroupBox *Type1Frame = nullptr;
    QLabel *Vapour_Pressure = nullptr;
    platform::ValueLabel *Label7 = nullptr;
    QLabel *Water_Solubility = nullptr;
    platform::ValueLabel *Label9 = nullptr;
    QLabel *Log_Octanol_Water = nullptr;
    platform::ValueLabel *Label8 = nullptr;
    QLabel *Melting_Point = nullptr;
    platform::ValueLabel *Label10 = nullptr;
    QGroupBox *Type2Frame = nullptr;
    QLabel *AirWaterKaw = nullptr;
    platform::ValueLabel *AirWaterTxtBox = nullptr;
    QLabel *AerosolWater = nullptr;
    platform::ValueLabel *AerosolWaterTxtBox = nullptr;
    QLabel *SedimentWater = nullptr;
    platform::ValueLabel *SedimentWaterTxtBox = nullptr;
    QLabel *Suspended = nullptr;
    platform::ValueLabel *SusSedWaterTxtBox = nullptr;
    QLabel *Resuspended = nullptr;
    platform::ValueLabel *ResusSedWaterTxtBox = nullptr;
    QPushButton *OK_Database = nullptr;
    QPushButton *Cancel_Database = nullptr;
    QPushButton *Help_Database = nullptr;

    bool NameFound = false;

    void Form_Load() override;
    void OK_Database_Click();
    void Cancel_Database_Click();
    void Help_Database_Click();

    void FormSettings();
    void SetChemicalDatabaseLabels();
    // The walk for the name shown, without regard to letter case.
    void SearchChemicalDatabase();
    void AddChemicalRecord();
    void ChangeChemicalRecord();
    void DeleteChemicalRecord();
    void UpdateChemicalProperties();

private:
    void createControls();
    void createTypeFrames();
    void connectHandlers();
    void assignColumns();
    bool moveToConfirmedRecord();

    // The add, change or delete of this OK failed: nothing was written.
    bool m_notWritten = false;
};
