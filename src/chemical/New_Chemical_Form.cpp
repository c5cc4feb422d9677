/*
 * Collects a new chemical's name, type and property values, checks them, and hands them to the
 * Chemical Properties form. The two type buttons show one of two frames of type-specific boxes,
 * and chosenType turns the buttons into 1 or 2. OK runs a fixed sequence: it clears FieldError,
 * runs CheckChemicalFields, and only if no error was raised copies every value across with
 * UpdateChemProp, closes this form and shows the save hint. Each Negligible tick writes the
 * negligible half-life text into its box. Type 1 carries four measured properties, and type 2
 * carries five partition coefficients.
 */
#include "chemical/New_Chemical_Form.h"

#include "chemical/ChemicalFieldCheck.h"
#include "chemical/ChemicalRecords.h"
#include "chemical/Chemical_Properties_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/SetBoxText.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The number in a box, written as the plain text of its double.
void copyNumber(QLineEdit *target, const QLineEdit *source)
{
    // The target receives the number read from the source text as a double and written back by
    // plainQText, not the source text itself.
    platform::setBoxText(target, platform::plainQText(platform::leadingNumber(source->text())));
}

// A half-life of 1e11 or more arrives as the negligible half-life.
void copyHalfLife(QLineEdit *target, const QLineEdit *source)
{
    const double halfLife = platform::leadingNumber(source->text());
    // Any value at or above the threshold becomes the same fixed text a ticked Negligible box
    // would write, so both paths reach the Properties form identically.
    platform::setBoxText(target,
        halfLife >= chemical::NegligibleHalfLife ? chemical::NegligibleHalfLifeText
                                                 : platform::plainQText(halfLife));
}

}

New_Chemical_Form::New_Chemical_Form(QWidget *parent)
    : platform::Form(parent)
{
    // The widgets must exist before connectHandlers wires their signals, because every pointer
    // starts as nullptr.
    createControls();
    connectHandlers();
}

void New_Chemical_Form::Form_Load()
{
    centreOnScreen();
    // The first button is already set by createControls, so on a first load this setChecked
    // changes nothing and fires no toggled signal. The explicit call that follows is what shows
    // Type1Frame.
    optChemType[0]->setChecked(true);
    optChemType_Click(0);
    OK_Chemical->setFocus();
}

int New_Chemical_Form::chosenType() const
{
    // Returns 1 for the first button and 2 for the second. It returns 0 only when neither is set.
    if (optChemType[0]->isChecked())
        return 1;
    return optChemType[1]->isChecked() ? 2 : 0;
}

void New_Chemical_Form::optChemType_Click(int index)
{
    // Index 0 shows only Type1Frame and index 1 shows only Type2Frame. Any other index hides both.
    Type1Frame->setVisible(index == 0);
    Type2Frame->setVisible(index == 1);
}

void New_Chemical_Form::DegHalfLifeWaterNeg_Click()
{
    // Unticking empties the box, so a value typed before the tick is not restored.
    platform::setBoxText(Degradation_Water_TxtBox,
        DegHalfLifeWaterNeg->isChecked() ? chemical::NegligibleHalfLifeText : QString());
    Degradation_Water_TxtBox->setFocus();
}

void New_Chemical_Form::DegHalfLifeSedNeg_Click()
{
    platform::setBoxText(Degradation_Sediment_TxtBox,
        DegHalfLifeSedNeg->isChecked() ? chemical::NegligibleHalfLifeText : QString());
    Degradation_Sediment_TxtBox->setFocus();
}

void New_Chemical_Form::CheckChemicalFields()
{
    // The field checker receives pointers to the boxes, not their values.
    ChemicalFieldControls controls;
    controls.name = NewChemNameTxtBox;
    controls.molarMass = Molecular_Mass_TxtBox;
    controls.temperature = Temperature_TxtBox;
    controls.sedimentHalfLife = Degradation_Sediment_TxtBox;
    controls.waterHalfLife = Degradation_Water_TxtBox;
    controls.vapourPressure = Vapour_Pressure_TxtBox;
    controls.solubility = Water_Solubility_TxtBox;
    controls.logKow = Log_Octanol_TxtBox;
    controls.meltingPoint = Melting_Point_TxtBox;
    controls.kaw = AirWaterKaw_TxtBox;
    controls.aerosolWater = AerosolWater_TxtBox;
    controls.sedimentWater = SedimentWater_TxtBox;
    controls.suspendedWater = SuspendedSedWater_TxtBox;
    controls.resuspendedWater = Resuspended_TxtBox;
    // This can pass 0 if neither type button is set.
    controls.chemicalType = chosenType();
    controls.keepLogKowText = true;
    // The result only ever sets FieldError and never clears it, so the caller must reset the flag
    // first.
    if (checkChemicalFields(controls))
        FieldError = true;
}

void New_Chemical_Form::UpdateChemProp()
{
    // The Chemical Properties form is written into directly through its public widgets.
    Chemical_Properties_Form &p = platform::form<Chemical_Properties_Form>();
    // each write runs the target's own change or click handler
    platform::setListText(p.ChemicalCombo, NewChemNameTxtBox->text());
    copyNumber(p.Molecular_Mass_TxtBox, Molecular_Mass_TxtBox);
    copyNumber(p.Temperature_TxtBox, Temperature_TxtBox);
    copyHalfLife(p.Degradation_Water_TxtBox, Degradation_Water_TxtBox);
    copyHalfLife(p.Degradation_Sediment_TxtBox, Degradation_Sediment_TxtBox);
    const int chemicalType = chosenType();
    // Only type 1 copies the four measured properties. Type 2, and a type of 0, copies the five
    // partition boxes, so the boxes of the hidden frame are never sent.
    if (chemicalType == 1) {
        copyNumber(p.Log_Octanol_TxtBox, Log_Octanol_TxtBox);
        copyNumber(p.Melting_Point_TxtBox, Melting_Point_TxtBox);
        copyNumber(p.Water_Solubility_TxtBox, Water_Solubility_TxtBox);
        copyNumber(p.Vapour_Pressure_TxtBox, Vapour_Pressure_TxtBox);
    } else {
        copyNumber(p.AirWaterKaw_TxtBox, AirWaterKaw_TxtBox);
        copyNumber(p.AerosolWater_TxtBox, AerosolWater_TxtBox);
        copyNumber(p.SedimentWater_TxtBox, SedimentWater_TxtBox);
        copyNumber(p.SuspendedSedWater_TxtBox, SuspendedSedWater_TxtBox);
        copyNumber(p.Resuspended_TxtBox, Resuspended_TxtBox);
    }
    // Any type other than 1, including 0, is labelled "2".
    p.Type_Label->setText(chemicalType == 1 ? QStringLiteral("1") : QStringLiteral("2"));
    p.showTypeFrame(chemicalType);
    // A typed half-life of 1e11 or more is negligible even when the box was
    // not ticked: unticking here would put back a half-life of another chemical.
    const auto negligible = [](const QCheckBox *tick, const QLineEdit *box) {
        return tick->isChecked()
            || platform::leadingNumber(box->text()) >= chemical::NegligibleHalfLife;
    };
    // For example, "2e11" typed in the water box with the tick clear still sets the Properties
    // form's water tick, matching the negligible text copyHalfLife already wrote.
    p.DegHalfLifeWaterNeg->setChecked(negligible(DegHalfLifeWaterNeg, Degradation_Water_TxtBox));
    p.DegHalfLifeSedNeg->setChecked(negligible(DegHalfLifeSedNeg, Degradation_Sediment_TxtBox));
}

void New_Chemical_Form::OK_Chemical_Click()
{
    // The wait cursor lasts until this handler returns.
    platform::WaitCursor wait;
    // The flag is cleared here because CheckChemicalFields can only raise it.
    FieldError = false;
    CheckChemicalFields();
    if (FieldError)
        return;
    // The values are copied before unload, while this form's boxes are still in use.
    UpdateChemProp();
    unload();
    // The user's answer to the save hint is stored in the shared ModelState.
    ModelState.MessageAnswer
        = platform::showMessage(SaveToDatabaseTitle, SaveChemicalHintText, ExclamationStyle);
    platform::form<Chemical_Properties_Form>().OK_Chemical->setFocus();
}

void New_Chemical_Form::Cancel_Chemical_Click() { unload(); }

void New_Chemical_Form::Help_Chemical_Click()
{
    // The topic is placed in the shared ModelState ahead of the showHelp call.
    ModelState.HelpTopic = "NEWCHEM";
    platform::showHelp(platform::HelpViewer::Large);
}
