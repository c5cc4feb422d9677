/*
 * Drives the Chemical Properties dialog. On load it opens the chemical table, fills the name list
 * and shows the first record, then loads a record whenever the user picks a name. The Type label
 * decides which of two overlapping frames is shown and which value boxes are read or written. Each
 * half-life box is tied to a Negligible check box through a value remembered in ModelState. OK
 * validates and copies values into ModelState. Save and Delete search the table by exact name,
 * compare fields and set ModelState.ChemicalDatabaseOperation before opening a follow-up dialog.
 */
#include "chemical/Chemical_Properties_Form.h"

#include "chemical/ChemicalFieldCheck.h"
#include "chemical/ChemicalRecords.h"
#include "chemical/Chemical_Database_Messages.h"
#include "chemical/Chemical_Database_Operations.h"
#include "chemical/New_Chemical_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/SetBoxText.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using chemical::storedText;

namespace {

// Reads the number at the start of the box's text; the comparison and the commit both go through
// here.
double numberIn(const QLineEdit *box) { return platform::leadingNumber(box->text()); }

// Narrowed to float for the values commitChemical stores in ModelState.
float singleIn(const QLineEdit *box) { return static_cast<float>(numberIn(box)); }

}

Chemical_Properties_Form::Chemical_Properties_Form(QWidget *parent)
    : platform::Form(parent)
{
    // connectHandlers connects to the widgets createControls makes, so these two calls must stay
    // in this order.
    createControls();
    connectHandlers();
}

void Chemical_Properties_Form::Form_Load()
{
    centreOnScreen();
    openChemicalData();
}

void Chemical_Properties_Form::openChemicalData()
{
    const bool opened
        = ChemicalData.open(chemical::databaseFile(), chemical::TableName, chemical::columns());
    // Both a failed open and an empty table end here; fillNameList never runs, so the name list
    // stays empty.
    if (!opened || ChemicalData.recordCount() == 0) {
        // the user can still type a chemical of type 1 and commit it
        Type_Label->setText(QStringLiteral("1"));
        showTypeFrame(1);
        // An opened but empty table gets the empty-table text, while a failed open gets the
        // unavailable text.
        const std::string text = opened ? chemical::databaseEmptyText(ChemicalData)
                                        : chemical::databaseUnavailableText(ChemicalData);
        ModelState.MessageAnswer
            = platform::showMessage(chemical::DatabaseTitle, text, ExclamationStyle);
        return;
    }
    // Read before fillNameList, whose loop leaves the cursor at end of file; here the cursor is
    // still wherever open left it.
    const QString firstName = ChemicalData.field(QStringLiteral("ChemName")).toString();
    fillNameList();
    platform::setListText(ChemicalCombo, firstName);
    // Back to the first record, because LoadChemicalRecord does nothing at end of file and the
    // list walk just left the cursor there.
    ChemicalData.moveFirst();
    LoadChemicalRecord();
    followShownRecord();
}

void Chemical_Properties_Form::followShownRecord()
{
    platform::followEntry(ChemicalCombo, ChemicalData.absolutePosition());
}

void Chemical_Properties_Form::fillNameList()
{
    ChemicalCombo->clear();
    // Walks every record and leaves the recordset at end of file, so a caller that reads a record
    // afterwards must move the cursor first.
    for (ChemicalData.moveFirst(); !ChemicalData.eof(); ChemicalData.moveNext())
        ChemicalCombo->addItem(ChemicalData.field(QStringLiteral("ChemName")).toString());
    // adding items picks the first; the text is set by the caller
    ChemicalCombo->setCurrentIndex(-1);
}

void Chemical_Properties_Form::keepEntriesAfterFailedWrite()
{
    // Taken first because refilling the list replaces the edit text.
    const QString name = ChemicalCombo->currentText();
    // If refresh fails the old list stays; the typed name is put back in either case.
    if (ChemicalData.refresh())
        fillNameList();
    platform::setListText(ChemicalCombo, name);
}

void Chemical_Properties_Form::LoadChemicalRecord()
{
    // Past the last record there is nothing to load, and the boxes keep what they already show.
    if (ChemicalData.eof())
        return;
    const auto field
        = [this](const char *column) { return ChemicalData.field(QString::fromLatin1(column)); };
    // The type goes in first because workingType, called below, parses it from this label.
    Type_Label->setText(storedText(field("Type")));
    platform::setBoxText(Temperature_TxtBox, storedText(field("Temperature")));
    platform::setBoxText(Molecular_Mass_TxtBox, storedText(field("MolecularMass")));
    // the change handler ticks or unticks the Negligible box before the value is remembered
    // a negligible one as "1.00E+11" even when its box is ticked already
    platform::setBoxText(Degradation_Sediment_TxtBox, chemical::halfLifeText(field("HLSediment")));
    // Taken from the field rather than the box, so an untick restores the stored number whatever
    // halfLifeText displayed.
    ModelState.LastHalfLifeSediment = field("HLSediment").toDouble();
    platform::setBoxText(Degradation_Water_TxtBox, chemical::halfLifeText(field("HLWater")));
    ModelState.LastHalfLifeWater = field("HLWater").toDouble();
    // Only the boxes of this record's type are written; the other type's boxes, or both sets for
    // any other type, keep their earlier text.
    const int chemicalType = workingType();
    if (chemicalType == 1) {
        platform::setBoxText(Log_Octanol_TxtBox, storedText(field("LKOW")));
        platform::setBoxText(Melting_Point_TxtBox, storedText(field("MeltingPoint")));
        platform::setBoxText(Vapour_Pressure_TxtBox, storedText(field("VapourPressure")));
        platform::setBoxText(Water_Solubility_TxtBox, storedText(field("Solubility")));
    } else if (chemicalType == 2) {
        platform::setBoxText(AirWaterKaw_TxtBox, storedText(field("AirWaterKaw")));
        platform::setBoxText(AerosolWater_TxtBox, storedText(field("AerosolWaterKQW")));
        platform::setBoxText(SedimentWater_TxtBox, storedText(field("SedimentWater")));
        platform::setBoxText(SuspendedSedWater_TxtBox, storedText(field("SuspendedSedimentWater")));
        platform::setBoxText(Resuspended_TxtBox, storedText(field("Resuspended")));
    }
    showTypeFrame(chemicalType);
}

// Everything that branches on type reads it back from this label's text, so setting Type_Label is
// what changes the working type.
int Chemical_Properties_Form::workingType() const { return chemical::typeOf(Type_Label->text()); }

void Chemical_Properties_Form::showTypeFrame(int chemicalType)
{
    // Both type frames occupy one rectangle, so showing one always goes with hiding the other.
    if (chemicalType == 2) {
        Type2Frame->show();
        Type1Frame->hide();
        return;
    }
    Type1Frame->setVisible(chemicalType == 1);
    Type2Frame->hide();
}

void Chemical_Properties_Form::ChemicalCombo_Change()
{
    // Typing, or text set from code, only restores the background; loading a record waits for
    // ChemicalCombo_Click.
    platform::setWindowBackground(ChemicalCombo);
}

void Chemical_Properties_Form::ChemicalCombo_Click()
{
    // a ticked box restores its remembered half-life as it is unticked
    DegHalfLifeSedNeg->setChecked(false);
    DegHalfLifeWaterNeg->setChecked(false);
    platform::setWindowBackground(ChemicalCombo);
    const QString name = ChemicalCombo->currentText();
    // An empty entry has nothing to search for.
    if (name.isEmpty())
        return;
    // On a match the cursor stays on that record for LoadChemicalRecord; with no match the boxes
    // keep what the user entered.
    if (chemical::walkForName(ChemicalData, name, chemical::NameMatch::Exact))
        LoadChemicalRecord();
}

// lastHalfLife is taken by value, so an untick writes whatever number was remembered at the moment
// of the toggle.
void Chemical_Properties_Form::negligibleClicked(
    QCheckBox *negligible, QLineEdit *box, double lastHalfLife)
{
    // Setting the text runs halfLifeChanged in turn; setChecked on a box already in that state
    // emits no toggled, which ends the chain.
    platform::setBoxText(box,
        negligible->isChecked() ? chemical::NegligibleHalfLifeText
                                : platform::plainQText(lastHalfLife));
}

void Chemical_Properties_Form::halfLifeChanged(
    QLineEdit *box, QCheckBox *negligible, double &lastHalfLife)
{
    platform::setWindowBackground(box);
    const double halfLife = platform::leadingNumber(box->text());
    // At or above the threshold the box is ticked and the remembered value is left alone. For
    // example, with 48 remembered, typing a value over the threshold ticks the box, and a later
    // untick writes 48 back.
    if (halfLife >= chemical::NegligibleHalfLife) {
        negligible->setChecked(true);
        return;
    }
    // remembered before the untick, whose click handler writes it back
    lastHalfLife = halfLife;
    negligible->setChecked(false);
}

void Chemical_Properties_Form::DegHalfLifeWaterNeg_Click()
{
    negligibleClicked(DegHalfLifeWaterNeg, Degradation_Water_TxtBox, ModelState.LastHalfLifeWater);
}

void Chemical_Properties_Form::DegHalfLifeSedNeg_Click()
{
    negligibleClicked(
        DegHalfLifeSedNeg, Degradation_Sediment_TxtBox, ModelState.LastHalfLifeSediment);
}

void Chemical_Properties_Form::Degradation_Water_TxtBox_Change()
{
    halfLifeChanged(Degradation_Water_TxtBox, DegHalfLifeWaterNeg, ModelState.LastHalfLifeWater);
}

void Chemical_Properties_Form::Degradation_Sediment_TxtBox_Change()
{
    halfLifeChanged(
        Degradation_Sediment_TxtBox, DegHalfLifeSedNeg, ModelState.LastHalfLifeSediment);
}

void Chemical_Properties_Form::CheckChemicalFields()
{
    // Gathers every value box of both types, with the name list and the working type, for
    // checkChemicalFields to judge.
    ChemicalFieldControls controls;
    controls.name = ChemicalCombo;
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
    controls.chemicalType = workingType();
    controls.keepLogKowText = false;
    // Only sets FieldError and never clears it, so callers reset the flag before calling.
    if (checkChemicalFields(controls))
        FieldError = true;
}

void Chemical_Properties_Form::SearchChemicalDatabase()
{
    // Both results are reset first so that a failed search leaves no name or row from an earlier
    // search.
    NameFound = false;
    m_foundRowId = -1;
    if (!chemical::walkForName(
            ChemicalData, ChemicalCombo->currentText(), chemical::NameMatch::Exact))
        return;
    NameFound = true;
    // The cursor now rests on the match, which is the record CompareChemicalFields reads.
    m_foundRowId = ChemicalData.currentRowId();
}

void Chemical_Properties_Form::CompareChemicalFields()
{
    platform::WaitCursor wait;
    // Starts as a match, and any differing field turns it off.
    FieldsMatch = true;
    const auto differs = [this](const char *column, const QLineEdit *box) {
        // Both sides are compared as doubles with != after the box text passes through
        // leadingNumber. For example, a stored 78.11 matches a box reading 78.110 but differs from
        // one reading 78.1.
        return ChemicalData.field(QString::fromLatin1(column)).toDouble() != numberIn(box);
    };
    // The type comes from the dialog's label, and type-specific fields are compared only when it
    // is 1 or 2.
    const double dialogType = platform::leadingNumber(Type_Label->text());
    if (ChemicalData.field(QStringLiteral("Type")).toDouble() != dialogType
        || differs("MolecularMass", Molecular_Mass_TxtBox)
        || differs("Temperature", Temperature_TxtBox)
        || differs("HLSediment", Degradation_Sediment_TxtBox)
        || differs("HLWater", Degradation_Water_TxtBox))
        FieldsMatch = false;
    if (dialogType == 1
        && (differs("LKOW", Log_Octanol_TxtBox) || differs("VapourPressure", Vapour_Pressure_TxtBox)
            || differs("MeltingPoint", Melting_Point_TxtBox)
            || differs("Solubility", Water_Solubility_TxtBox)))
        FieldsMatch = false;
    if (dialogType == 2
        && (differs("AirWaterKaw", AirWaterKaw_TxtBox)
            || differs("AerosolWaterKQW", AerosolWater_TxtBox)
            || differs("SedimentWater", SedimentWater_TxtBox)
            || differs("SuspendedSedimentWater", SuspendedSedWater_TxtBox)
            || differs("Resuspended", Resuspended_TxtBox)))
        FieldsMatch = false;
}

bool Chemical_Properties_Form::refuseUnknownType()
{
    if (chemical::isKnownType(workingType()))
        return false;
    ModelState.MessageAnswer = platform::showMessage(
        chemical::UnknownTypeTitle, chemical::UnknownTypeText, ExclamationStyle);
    return true;
}

bool Chemical_Properties_Form::databaseAvailable()
{
    if (ChemicalData.refresh())
        return true;
    ModelState.MessageAnswer = platform::showMessage(
        chemical::DatabaseTitle, chemical::databaseUnavailableText(ChemicalData), ExclamationStyle);
    return false;
}

void Chemical_Properties_Form::OK_Chemical_Click()
{
    platform::WaitCursor wait;
    FieldError = false;
    CheckChemicalFields();
    // The || short-circuits, so the unknown-type message appears only after the fields have passed
    // their check.
    if (FieldError || refuseUnknownType())
        return;
    // Values reach ModelState only after both checks pass.
    commitChemical();
    restoreBackgrounds();
    hide(); // stays loaded with its entries; the main window goes on from here
}

void Chemical_Properties_Form::commitChemical()
{
    // Any type other than 1 takes the partition-coefficient branch; only one frame's boxes are
    // copied, and the other frame's values are ignored.
    ModelState.ChemicalType = static_cast<int16_t>(workingType());
    ModelState.ChemicalName = ChemicalCombo->currentText().toStdString();
    ModelState.TemperatureC = singleIn(Temperature_TxtBox);
    ModelState.MolarMass = singleIn(Molecular_Mass_TxtBox);
    ModelState.HalfLives[2] = singleIn(Degradation_Sediment_TxtBox);
    ModelState.HalfLives[1] = singleIn(Degradation_Water_TxtBox);
    if (ModelState.ChemicalType == 1) {
        ModelState.MeltingPointC = singleIn(Melting_Point_TxtBox);
        ModelState.Solubility = singleIn(Water_Solubility_TxtBox);
        ModelState.VapourPressure = singleIn(Vapour_Pressure_TxtBox);
        ModelState.LogKow = singleIn(Log_Octanol_TxtBox);
        return;
    }
    ModelState.Kaw = singleIn(AirWaterKaw_TxtBox);
    ModelState.AerosolWaterKQW = singleIn(AerosolWater_TxtBox);
    ModelState.PartitionCoefficientsLPerKg[2][1] = singleIn(SedimentWater_TxtBox);
    ModelState.PartitionCoefficientsLPerKg[1][1] = singleIn(SuspendedSedWater_TxtBox);
    ModelState.PartitionCoefficientsLPerKg[5][1] = singleIn(Resuspended_TxtBox);
}

void Chemical_Properties_Form::restoreBackgrounds()
{
    platform::setWindowBackground(ChemicalCombo);
    platform::setWindowBackground(Degradation_Water_TxtBox);
    platform::setWindowBackground(Degradation_Sediment_TxtBox);
    for (QLineEdit *box : otherValueBoxes())
        platform::setWindowBackground(box);
}

void Chemical_Properties_Form::Cancel_Chemical_Click()
{
    // Clearing the operation code before unloading means no database action stays pending once the
    // dialog closes.
    ModelState.ChemicalDatabaseOperation.clear();
    unload();
}

void Chemical_Properties_Form::Help_Chemical_Click()
{
    ModelState.HelpTopic = "CHEMPROP";
    platform::showHelp(platform::HelpViewer::Large);
}

void Chemical_Properties_Form::New_Chemical_Button_Click()
{
    platform::showModal(platform::form<New_Chemical_Form>());
}

void Chemical_Properties_Form::Save_Chemical_Click()
{
    {
        platform::WaitCursor wait;
        FieldError = false;
        CheckChemicalFields();
        // The table is refreshed only after the fields pass, so the search below runs on current
        // data; each refusing helper shows its own message.
        if (FieldError || refuseUnknownType() || !databaseAvailable())
            return;
        ModelState.ChemicalDatabaseOperation.clear();
        SearchChemicalDatabase();
        if (NameFound)
            CompareChemicalFields();
    }
    // Found and unchanged: there is nothing to save, so the user is told and no operation stays
    // set.
    if (NameFound && FieldsMatch) {
        ModelState.MessageAnswer
            = platform::showMessage(CannotSaveChemicalTitle, ChemicalExistsText, ExclamationStyle);
        ModelState.ChemicalDatabaseOperation.clear();
        return;
    }
    // Found but different gives SAVE through the messages dialog; a name not in the table gives
    // ADD through the operations dialog.
    if (NameFound) {
        ModelState.ChemicalDatabaseOperation = "SAVE";
        platform::showModal(platform::form<Chemical_Database_Messages>());
        return;
    }
    ModelState.ChemicalDatabaseOperation = "ADD";
    platform::showModal(platform::form<Chemical_Database_Operations>());
}

void Chemical_Properties_Form::Delete_From_Chemical_Database_Click()
{
    {
        platform::WaitCursor wait;
        // Deleting needs no field check, only a table that can be refreshed.
        if (!databaseAvailable())
            return;
        ModelState.ChemicalDatabaseOperation.clear();
        SearchChemicalDatabase();
        if (NameFound)
            CompareChemicalFields();
    }
    // NameFound is tested first because FieldsMatch is only set when a name was found and may
    // otherwise hold an earlier result. Not found gives DELETE_SIM, found and matching gives
    // DELETE_DB, and found with edits gives DELETE.
    if (!NameFound) {
        ModelState.ChemicalDatabaseOperation = "DELETE_SIM";
        platform::showModal(platform::form<Chemical_Database_Operations>());
    } else if (FieldsMatch) {
        ModelState.ChemicalDatabaseOperation = "DELETE_DB";
        platform::showModal(platform::form<Chemical_Database_Operations>());
    } else {
        ModelState.ChemicalDatabaseOperation = "DELETE";
        platform::showModal(platform::form<Chemical_Database_Messages>());
    }
}
