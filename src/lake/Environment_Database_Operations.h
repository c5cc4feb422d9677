#pragma once

#include "platform/ElidedLabel.h"
#include "platform/Form.h"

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
    platform::ElidedLabel *Label14 = nullptr;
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

    QLabel *LakeLabel1 = nullptr;
    QLabel *LakeLabel2 = nullptr;
    QLabel *LakeLabel3 = nullptr;
    QLabel *LakeLabel4 = nullptr;
    QLabel *LakeLabel5 = nullptr;
    QLabel *LakeLabel6 = nullptr;
    QLabel *LakeLabel7 = nullptr;
    QLabel *LakeLabel8 = nullptr;
    QLabel *LakeLabel9 = nullptr;
    QLabel *LakeLabel10 = nullptr;
    QLabel *LakeLabel11 = nullptr;
    QLabel *LakeLabel12 = nullptr;
    QLabel *LakeLabel13 = nullptr;
    QLabel *LakeLabel14 = nullptr;
    QLabel *FlowsLabel1 = nullptr;
    QLabel *FlowsLabel2 = nullptr;
    QLabel *FlowsLabel3 = nullptr;
    QLabel *FlowsLabel4 = nullptr;
    QLabel *FlowsLabel5 = nullptr;
    QLabel *TransLabel1 = nullptr;
    QLabel *TransLabel2 = nullptr;
    QLabel *TransLabel3 = nullptr;
    QLabel *TransLabel4 = nullptr;
    QLabel *TransLabel5 = nullptr;
    QLabel *TransLabel6 = nullptr;

    // The name of the record that OK has just added or changed.
    QString XName;
    bool NameFound = false;

    // The 25 value labels in the order of the lake table's value columns.
    std::array<QLabel *, 25> valueLabels() const;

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
