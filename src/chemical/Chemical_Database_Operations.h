/*
 * Declares the confirmation dialog, whose labels mirror the Chemical Properties values, with one
 * frame for each chemical type. Its OK writes those labels to the chemical table.
 */
#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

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
    // Holds the chemical name that is written, confirmed against the found record and reloaded;
    // for ADD_R it is the new name.
    platform::FittedLabel *Label14 = nullptr;
    QGroupBox *Chemical_Properties_Frame1 = nullptr;
    QLabel *type = nullptr;
    // Shows the type label's text; isType1 on it chooses the columns written.
    platform::FittedLabel *Label15 = nullptr;
    QLabel *Molecular_Mass = nullptr;
    platform::FittedLabel *Label5 = nullptr;
    QLabel *Temperature = nullptr;
    platform::FittedLabel *Label6 = nullptr;
    std::array<QLabel *, 3> lblDegradation {};
    platform::FittedLabel *Label3 = nullptr;
    platform::FittedLabel *Label4 = nullptr;
    // SetChemicalDatabaseLabels shows this frame or Type2Frame, never both.
    QGroupBox *Type1Frame = nullptr;
    QLabel *Vapour_Pressure = nullptr;
    platform::FittedLabel *Label7 = nullptr;
    QLabel *Water_Solubility = nullptr;
    platform::FittedLabel *Label9 = nullptr;
    QLabel *Log_Octanol_Water = nullptr;
    platform::FittedLabel *Label8 = nullptr;
    QLabel *Melting_Point = nullptr;
    platform::FittedLabel *Label10 = nullptr;
    QGroupBox *Type2Frame = nullptr;
    QLabel *AirWaterKaw = nullptr;
    // The type-2 values shown here are the texts assignColumns converts and stores.
    platform::FittedLabel *AirWaterTxtBox = nullptr;
    QLabel *AerosolWater = nullptr;
    platform::FittedLabel *AerosolWaterTxtBox = nullptr;
    QLabel *SedimentWater = nullptr;
    platform::FittedLabel *SedimentWaterTxtBox = nullptr;
    QLabel *Suspended = nullptr;
    platform::FittedLabel *SusSedWaterTxtBox = nullptr;
    QLabel *Resuspended = nullptr;
    platform::FittedLabel *ResusSedWaterTxtBox = nullptr;
    QPushButton *OK_Database = nullptr;
    QPushButton *Cancel_Database = nullptr;
    QPushButton *Help_Database = nullptr;

    // Set by SearchChemicalDatabase from a walk that ignores letter case.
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
    // Needs the recordset already placed by addNew or edit; the caller's update stores what this
    // sets.
    void assignColumns();
    // Needs a refreshed recordset; on success the confirmed record is current.
    bool moveToConfirmedRecord();

    // The add, change or delete of this OK failed: nothing was written.
    bool m_notWritten = false;
};
