#pragma once

#include "platform/controls/FittedLabel.h"
#include "platform/windows/Form.h"

#include <QString>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class Environmental_Properties_Form;
namespace platform {
struct DatabaseFault;
}

// The lake confirmation dialog: shows the lake concerned and, on OK, adds,
// changes or deletes its record, then reloads the Environmental Properties
// dialog.
class Environment_Database_Operations : public platform::Form
{
    Q_OBJECT
public:
    explicit Environment_Database_Operations(QWidget *parent = nullptr);

    QLabel *Image1 = nullptr;
    QLabel *Label12 = nullptr;
    QLabel *Label13 = nullptr;
    QLabel *Label2 = nullptr;
    platform::FittedLabel *Label14 = nullptr;
    QTabWidget *SSTab1 = nullptr;
    QPushButton *OK_Database = nullptr;
    QPushButton *Cancel_Database = nullptr;
    QPushButton *Help_Database = nullptr;

    QGroupBox *Lake_Dimensions = nullptr;
    QGroupBox *Particle_Concentrations = nullptr;
    QGroupBox *Frame2 = nullptr;
    QGroupBox *Organic_Carbon_Contents = nullptr;
    QGroupBox *Water_Flows = nullptr;
    QGroupBox *Sediment_Flows = nullptr;
    QGroupBox *Atmospheric_Deposition = nullptr;
    QGroupBox *Mass_Transfer = nullptr;
    QLabel *Volume_Fraction_Particles = nullptr;

    platform::FittedLabel *LakeLabel1 = nullptr;
    platform::FittedLabel *LakeLabel2 = nullptr;
    platform::FittedLabel *LakeLabel3 = nullptr;
    platform::FittedLabel *LakeLabel4 = nullptr;
    platform::FittedLabel *LakeLabel5 = nullptr;
    platform::FittedLabel *LakeLabel6 = nullptr;
    platform::FittedLabel *LakeLabel7 = nullptr;
    platform::FittedLabel *LakeLabel8 = nullptr;
    platform::FittedLabel *LakeLabel9 = nullptr;
    platform::FittedLabel *LakeLabel10 = nullptr;
    platform::FittedLabel *LakeLabel11 = nullptr;
    platform::FittedLabel *LakeLabel12 = nullptr;
    platform::FittedLabel *LakeLabel13 = nullptr;
    platform::FittedLabel *LakeLabel14 = nullptr;
    platform::FittedLabel *FlowsLabel1 = nullptr;
    platform::FittedLabel *FlowsLabel2 = nullptr;
    platform::FittedLabel *FlowsLabel3 = nullptr;
    platform::FittedLabel *FlowsLabel4 = nullptr;
    platform::FittedLabel *FlowsLabel5 = nullptr;
    platform::FittedLabel *TransLabel1 = nullptr;
    platform::FittedLabel *TransLabel2 = nullptr;
    platform::FittedLabel *TransLabel3 = nullptr;
    platform::FittedLabel *TransLabel4 = nullptr;
    platform::FittedLabel *TransLabel5 = nullptr;
    platform::FittedLabel *TransLabel6 = nullptr;

    // The name of the record that OK has just added or changed.
    QString XName;
    bool NameFound = false;

    // The 25 value labels in the order of the lake table's value columns.
    std::array<platform::FittedLabel *, 25> valueLabels() const;

    void Form_Load() override;
    void OK_Database_Click();
    void Cancel_Database_Click();
    void Help_Database_Click();

    void FormSettings();
    void SetEnvironmentDatabaseLabels();

    // The walk for the name shown, without regard to letter case.
    void SearchEnvironmentDatabase();
    void AddEnvironmentRecord();
    void ChangeEnvironmentRecord();
    void DeleteEnvironmentRecord();
    void UpdateEnvironmentProperties();

private:
    void createControls();
    void createLakePropertiesPage(QWidget *page);
    void createFlowsPage(QWidget *page);
    void createTransferPage(QWidget *page);
    void connectHandlers();

    void writeShownValues();
    bool moveToConfirmedRecord(Environmental_Properties_Form &properties);
    void reportNotChanged(const platform::DatabaseFault &why);
    void listLakeNames(Environmental_Properties_Form &properties);
    void showCurrentLake(Environmental_Properties_Form &properties);

    // The add, change or delete of this OK failed: nothing was written.
    bool m_notWritten = false;
};
