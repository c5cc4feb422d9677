/*
 * Declares the New Chemical form. Its widget pointers are public and stay null until
 * createControls builds them, and FieldError carries the result of the field check from
 * CheckChemicalFields back to OK_Chemical_Click. Click handlers are public members that
 * connectHandlers wires to the widgets' signals.
 */
#pragma once

#include "platform/windows/Form.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The New Chemical dialog: a chemical typed by the user, checked and handed
// to the Chemical Properties dialog; it reaches the database only by Save.
class New_Chemical_Form : public platform::Form
{
    Q_OBJECT
public:
    explicit New_Chemical_Form(QWidget *parent = nullptr);

    QLabel *Label2 = nullptr;
    QLineEdit *NewChemNameTxtBox = nullptr;
    QGroupBox *Frame1 = nullptr;
    // Index 0 selects type 1 and index 1 selects type 2.
    std::array<QRadioButton *, 2> optChemType {};
    QGroupBox *Chemical_Properties_Frame1 = nullptr;
    QLineEdit *Molecular_Mass_TxtBox = nullptr;
    QLineEdit *Temperature_TxtBox = nullptr;
    QLabel *Label4 = nullptr;
    QLineEdit *Degradation_Water_TxtBox = nullptr;
    QCheckBox *DegHalfLifeWaterNeg = nullptr;
    QLineEdit *Degradation_Sediment_TxtBox = nullptr;
    QCheckBox *DegHalfLifeSedNeg = nullptr;
    // This frame shares its place with Type2Frame, and only the one for the chosen type is
    // visible.
    QGroupBox *Type1Frame = nullptr;
    QLineEdit *Vapour_Pressure_TxtBox = nullptr;
    QLineEdit *Water_Solubility_TxtBox = nullptr;
    QLineEdit *Log_Octanol_TxtBox = nullptr;
    QLineEdit *Melting_Point_TxtBox = nullptr;
    QGroupBox *Type2Frame = nullptr;
    QLineEdit *AirWaterKaw_TxtBox = nullptr;
    QLineEdit *AerosolWater_TxtBox = nullptr;
    QLineEdit *SedimentWater_TxtBox = nullptr;
    QLineEdit *SuspendedSedWater_TxtBox = nullptr;
    QLineEdit *Resuspended_TxtBox = nullptr;
    QPushButton *OK_Chemical = nullptr;
    QPushButton *Cancel_Chemical = nullptr;
    QPushButton *Help_Chemical = nullptr;

    // CheckChemicalFields sets this on a failed check, and only OK_Chemical_Click clears it.
    bool FieldError = false;

    void Form_Load() override;
    // Takes 0 or 1, the index into optChemType.
    void optChemType_Click(int index);
    void DegHalfLifeWaterNeg_Click();
    void DegHalfLifeSedNeg_Click();
    void OK_Chemical_Click();
    void Cancel_Chemical_Click();
    void Help_Chemical_Click();

    void CheckChemicalFields();
    // Expects the fields to have passed CheckChemicalFields, and writes into the Chemical
    // Properties form.
    void UpdateChemProp();

    // The chosen type: 1 or 2.
    int chosenType() const;

private:
    void createControls();
    void createTypeFrames();
    void setTabOrder();
    void connectHandlers();
    // Every line edit of the form, used to attach the handler that clears a failed check's
    // highlight.
    QList<QLineEdit *> textBoxes() const;
};
