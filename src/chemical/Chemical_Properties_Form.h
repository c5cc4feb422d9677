#pragma once

#include "platform/data/Recordset.h"
#include "platform/windows/Form.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Chemical Properties dialog: picks, edits, checks and commits the
// simulation's chemical, and owns the one connection to the chemical table.
class Chemical_Properties_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit Chemical_Properties_Form(QWidget *parent = nullptr);

    QLabel *Label1 = nullptr;
    QComboBox *ChemicalCombo = nullptr;
    platform::Recordset ChemicalData;
    QPushButton *New_Chemical_Button = nullptr;
    QLabel *type = nullptr;
    QLabel *Type_Label = nullptr;

    QGroupBox *Chemical_Properties_Frame1 = nullptr;
    QLabel *Molecular_Mass = nullptr;
    QLineEdit *Molecular_Mass_TxtBox = nullptr;
    QLabel *Temperature = nullptr;
    QLineEdit *Temperature_TxtBox = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Degradation_Water = nullptr;
    QLineEdit *Degradation_Water_TxtBox = nullptr;
    QCheckBox *DegHalfLifeWaterNeg = nullptr;
    QLabel *Degradation_Sediment = nullptr;
    QLineEdit *Degradation_Sediment_TxtBox = nullptr;
    QCheckBox *DegHalfLifeSedNeg = nullptr;

    QGroupBox *Type1Frame = nullptr;
    QLabel *Vapour_Pressure = nullptr;
    QLineEdit *Vapour_Pressure_TxtBox = nullptr;
    QLabel *Water_Solubility = nullptr;
    QLineEdit *Water_Solubility_TxtBox = nullptr;
    QLabel *Log_Octanol_Water = nullptr;
    QLineEdit *Log_Octanol_TxtBox = nullptr;
    QLabel *Melting_Point = nullptr;
    QLineEdit *Melting_Point_TxtBox = nullptr;

    QGroupBox *Type2Frame = nullptr;
    QLabel *AirWaterKaw = nullptr;
    QLineEdit *AirWaterKaw_TxtBox = nullptr;
    QLabel *AerosolWaterLabel = nullptr;
    QLineEdit *AerosolWater_TxtBox = nullptr;
    QLabel *SedimentWater = nullptr;
    QLineEdit *SedimentWater_TxtBox = nullptr;
    QLabel *SuspendedSedWater = nullptr;
    QLineEdit *SuspendedSedWater_TxtBox = nullptr;
    QLabel *Resuspended = nullptr;
    QLineEdit *Resuspended_TxtBox = nullptr;

    QGroupBox *Database_Operations_Frame = nullptr;
    QPushButton *Save_Chemical = nullptr;
    QPushButton *Delete_From_Chemical_Database = nullptr;
    QPushButton *OK_Chemical = nullptr;
    QPushButton *Cancel_Chemical = nullptr;
    QPushButton *Help_Chemical = nullptr;

    bool FieldError = false;
    bool NameFound = false;
    bool FieldsMatch = false;

    void Form_Load() override;
    void ChemicalCombo_Change();
    void ChemicalCombo_Click();
    void DegHalfLifeWaterNeg_Click();
    void DegHalfLifeSedNeg_Click();
    void Degradation_Water_TxtBox_Change();
    void Degradation_Sediment_TxtBox_Change();
    void OK_Chemical_Click();
    void Cancel_Chemical_Click();
    void Help_Chemical_Click();
    void New_Chemical_Button_Click();
    void Save_Chemical_Click();
    void Delete_From_Chemical_Database_Click();

    void LoadChemicalRecord();
    void SearchChemicalDatabase();
    void CompareChemicalFields();
    void CheckChemicalFields();

    // The record that the last SearchChemicalDatabase found letter for
    // letter (-1 when none): the one a change or deletion acts on.
    qint64 foundRowId() const { return m_foundRowId; }
    // The working chemical type, from Type_Label.
    int workingType() const;
    // Shows the frame of a type; neither for a type other than 1 and 2.
    void showTypeFrame(int chemicalType);
    // After a failed write: the list shows what the table holds; the name
    // and the values stay as the user typed them.
    void keepEntriesAfterFailedWrite();
    // The list's current entry becomes the record shown, so Down moves on from it.
    void followShownRecord();
    // The eleven value boxes but the half-lives, in the order of the table.
    QList<QLineEdit *> otherValueBoxes() const;

private:
    void createControls();
    void createTypeFrames();
    void connectHandlers();
    void openChemicalData();
    void fillNameList();
    void commitChemical();
    void restoreBackgrounds();
    bool databaseAvailable();
    bool refuseUnknownType();
    void negligibleClicked(QCheckBox *negligible, QLineEdit *box, double lastHalfLife);
    void halfLifeChanged(QLineEdit *box, QCheckBox *negligible, double &lastHalfLife);

    qint64 m_foundRowId = -1;
};
