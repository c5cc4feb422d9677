/*
 * Runs the confirmation dialog for adding, changing or deleting a chemical. FormSettings words the
 * title, texts and OK caption from ModelState.ChemicalDatabaseOperation, and copies the Chemical
 * Properties values into this dialog's labels. OK writes those label texts to the Properties
 * form's recordset in one transaction, then UpdateChemicalProperties reloads the chemical list.
 * After an add or change it also reloads the stored values into the Properties boxes. Closing
 * through OK clears both the operation and the new name; Cancel clears only the operation.
 */
#include "chemical/Chemical_Database_Operations.h"

#include "chemical/ChemicalRecords.h"
#include "chemical/Chemical_Properties_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Pictures.h"
#include "platform/controls/SetBoxText.h"
#include "platform/data/DatabaseMessages.h"
#include "platform/data/Recordset.h"
#include "platform/files/AppPath.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/WaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

using chemical::storedText;

namespace {

// Every read and write goes through this one form instance and its ChemicalData recordset.
Chemical_Properties_Form &properties() { return platform::form<Chemical_Properties_Form>(); }

// The table stores the number that a shown text denotes.
QVariant numberOf(const QString &text) { return platform::leadingNumber(text); }

// Compared as a number, so "1" and "1.0" are both type 1. Callers treat any other text, type 2 or
// unreadable, through their type-2 branch.
bool isType1(const QString &typeText) { return platform::leadingNumber(typeText) == 1; }

// All or nothing: a failing step undoes the others and is reported once,
// with the step's own reason where it gives one.
bool runRecordOperation(const std::function<bool(platform::DatabaseFault &why)> &steps)
{
    platform::Recordset &data = properties().ChemicalData;
    platform::DatabaseFault why;
    // Each stage runs only if the previous succeeded; if steps returns false, commit is never
    // tried.
    bool done = data.beginTransaction();
    done = done && steps(why);
    done = done && data.commit();
    if (done)
        return true;
    // A reason set by the step wins; only without one is the recordset's last fault reported.
    if (why.plain.isEmpty())
        why = data.lastFault();
    // Undoes whatever the steps wrote before failing, so a failed add, change or delete leaves the
    // table as it was.
    data.rollback();
    ModelState.MessageAnswer = platform::showMessage(
        chemical::DatabaseTitle, chemical::databaseNotChangedText(data, why), ExclamationStyle);
    return false;
}

}

Chemical_Database_Operations::Chemical_Database_Operations(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Chemical_Database_Operations::Form_Load()
{
    centreOnScreen();
    // a missing picture leaves the image empty
    platform::setPicture(Image1, platform::appFile(QStringLiteral("/Images/W95Info.ico")));
    FormSettings();
    OK_Database->setFocus(); // not a value field: Enter carries the operation out
}

void Chemical_Database_Operations::FormSettings()
{
    platform::WaitCursor wait;
    const std::string &mode = ModelState.ChemicalDatabaseOperation;
    const QString checkEntries = QStringLiteral(
        "Please check your entries, then select \"%1\" to proceed, or \"Cancel\".");
    // ADD and ADD_R share the addition texts; they differ only in which name Label14 shows.
    if (mode == "ADD" || mode == "ADD_R") {
        lblTitle->setText(QStringLiteral("Chemical Database Addition"));
        Label12->setText(
            QStringLiteral("The following addition will be made to the Chemical Database."));
        Label13->setText(checkEntries.arg(QStringLiteral("Add")));
        OK_Database->setText(QStringLiteral("&Add"));
    } else if (mode == "CHANGE") {
        lblTitle->setText(QStringLiteral("Chemical Database Change"));
        Label12->setText(QStringLiteral(
            "The following chemical is currently in the Chemical Database.  "
            "Selection of the \"Change\" Button will cause the existing values to be replaced."));
        Label13->setText(
            QStringLiteral("You may select \"Cancel\" to go back and change the Chemical name, "
                           "if desired, or select \"Change\" to proceed."));
        OK_Database->setText(QStringLiteral("Chan&ge"));
    } else if (mode == "DELETE_DB") {
        lblTitle->setText(QStringLiteral("Chemical Database Deletion"));
        Label12->setText(
            QStringLiteral("The following chemical will be deleted from the Chemical Database."));
        Label13->setText(checkEntries.arg(QStringLiteral("Delete")));
        OK_Database->setText(QStringLiteral("D&elete"));
    } else {
        lblTitle->setText(QStringLiteral("Simulation Deletion"));
        Label12->setText(
            QStringLiteral("The following chemical will be deleted from the current simulation"));
        Label13->setText(checkEntries.arg(QStringLiteral("Delete")));
        OK_Database->setText(QStringLiteral("D&elete"));
    }
    // Label14's name is the one every later step uses: the record written or deleted, and the
    // record reloaded.
    Label14->setText(mode == "ADD_R" ? QString::fromStdString(ModelState.NewChemicalName)
                                     : properties().ChemicalCombo->currentText());
    SetChemicalDatabaseLabels();
}

void Chemical_Database_Operations::SetChemicalDatabaseLabels()
{
    const Chemical_Properties_Form &p = properties();
    Label15->setText(p.Type_Label->text());
    Label6->setText(p.Temperature_TxtBox->text());
    Label5->setText(p.Molecular_Mass_TxtBox->text());
    Label3->setText(p.Degradation_Water_TxtBox->text());
    Label4->setText(p.Degradation_Sediment_TxtBox->text());
    // Only the frame of the chemical's type is filled and shown; the other frame's labels keep
    // what they held.
    if (isType1(p.Type_Label->text())) {
        Label7->setText(p.Vapour_Pressure_TxtBox->text());
        Label8->setText(p.Log_Octanol_TxtBox->text());
        Label9->setText(p.Water_Solubility_TxtBox->text());
        Label10->setText(p.Melting_Point_TxtBox->text());
        Type1Frame->show();
        Type2Frame->hide();
        return;
    }
    AirWaterTxtBox->setText(p.AirWaterKaw_TxtBox->text());
    AerosolWaterTxtBox->setText(p.AerosolWater_TxtBox->text());
    SedimentWaterTxtBox->setText(p.SedimentWater_TxtBox->text());
    SusSedWaterTxtBox->setText(p.SuspendedSedWater_TxtBox->text());
    ResusSedWaterTxtBox->setText(p.Resuspended_TxtBox->text());
    Type2Frame->show();
    Type1Frame->hide();
}

void Chemical_Database_Operations::SearchChemicalDatabase()
{
    NameFound = chemical::walkForName(
        properties().ChemicalData, Label14->text(), chemical::NameMatch::IgnoringCase);
}

void Chemical_Database_Operations::OK_Database_Click()
{
    {
        platform::WaitCursor wait;
        // Reset so a failure from an earlier OK does not suppress this reload.
        m_notWritten = false;
        const std::string mode = ModelState.ChemicalDatabaseOperation;
        // ADD and ADD_R both add; for ADD_R, Label14 already holds the new name.
        if (mode == "ADD_R" || mode == "ADD")
            AddChemicalRecord();
        else if (mode == "CHANGE")
            ChangeChemicalRecord();
        else if (mode == "DELETE_DB")
            DeleteChemicalRecord();
        else
            ModelState.ChemicalDatabaseOperation = "DELETE_SIM";
        // Runs for every mode before the state below is cleared, since it reads the operation
        // mode.
        UpdateChemicalProperties();
    }
    ModelState.ChemicalDatabaseOperation.clear();
    ModelState.NewChemicalName.clear();
    unload();
}

void Chemical_Database_Operations::assignColumns()
{
    platform::Recordset &data = properties().ChemicalData;
    // The values are this dialog's labels, as confirmed, not the Properties boxes as they are at
    // OK time.
    data.setField(QStringLiteral("ChemName"), Label14->text());
    data.setField(QStringLiteral("Type"), numberOf(Label15->text()));
    data.setField(QStringLiteral("Temperature"), numberOf(Label6->text()));
    data.setField(QStringLiteral("HLSediment"), numberOf(Label4->text()));
    data.setField(QStringLiteral("HLWater"), numberOf(Label3->text()));
    data.setField(QStringLiteral("MolecularMass"), numberOf(Label5->text()));
    // Only the columns of the chemical's own type are assigned; the other type's columns are left
    // untouched.
    if (isType1(Label15->text())) {
        data.setField(QStringLiteral("VapourPressure"), numberOf(Label7->text()));
        data.setField(QStringLiteral("LKOW"), numberOf(Label8->text()));
        data.setField(QStringLiteral("Solubility"), numberOf(Label9->text()));
        data.setField(QStringLiteral("MeltingPoint"), numberOf(Label10->text()));
        return;
    }
    data.setField(QStringLiteral("AirWaterKaw"), numberOf(AirWaterTxtBox->text()));
    data.setField(QStringLiteral("AerosolWaterKQW"), numberOf(AerosolWaterTxtBox->text()));
    data.setField(QStringLiteral("SedimentWater"), numberOf(SedimentWaterTxtBox->text()));
    data.setField(QStringLiteral("SuspendedSedimentWater"), numberOf(SusSedWaterTxtBox->text()));
    data.setField(QStringLiteral("Resuspended"), numberOf(ResusSedWaterTxtBox->text()));
}

void Chemical_Database_Operations::AddChemicalRecord()
{
    // A false from refresh or update rolls back the transaction and leaves m_notWritten true.
    m_notWritten = !runRecordOperation([this](platform::DatabaseFault &) {
        platform::Recordset &data = properties().ChemicalData;
        if (!data.refresh())
            return false;
        data.addNew();
        assignColumns();
        return data.update();
    });
}

// The record that the request found letter for letter, not the first name
// equal in any letter case: "benzene" must not change "Benzene".
bool Chemical_Database_Operations::moveToConfirmedRecord()
{
    platform::Recordset &data = properties().ChemicalData;
    const qint64 rowId = properties().foundRowId();
    // A negative row id means the request found no record. The exact name check fails on a record
    // renamed since, even if only the letter case differs.
    return rowId >= 0 && data.moveToRowId(rowId) && data.field(0).toString() == Label14->text();
}

void Chemical_Database_Operations::ChangeChemicalRecord()
{
    m_notWritten = !runRecordOperation([this](platform::DatabaseFault &why) {
        platform::Recordset &data = properties().ChemicalData;
        if (!data.refresh())
            return false;
        if (!moveToConfirmedRecord()) {
            // Sets a reason naming the chemical, so the message tells that its record is gone
            // instead of a generic fault.
            why = platform::recordGone(Label14->text());
            return false;
        }
        data.edit();
        assignColumns();
        return data.update();
    });
}

void Chemical_Database_Operations::DeleteChemicalRecord()
{
    m_notWritten = !runRecordOperation([this](platform::DatabaseFault &why) {
        platform::Recordset &data = properties().ChemicalData;
        if (!data.refresh())
            return false;
        if (!moveToConfirmedRecord()) {
            why = platform::recordGone(Label14->text());
            return false;
        }
        // A delete needs no edit step: the confirmed record is removed directly.
        return data.deleteCurrent();
    });
}

void Chemical_Database_Operations::UpdateChemicalProperties()
{
    Chemical_Properties_Form &p = properties();
    if (m_notWritten) {
        // After a failed write the table is unchanged, so the list is not rebuilt and the form
        // keeps the user's entries.
        p.keepEntriesAfterFailedWrite();
        return;
    }
    platform::Recordset &data = p.ChemicalData;
    // Rebuilt in walk order from the refreshed table, so an added name appears and a deleted one
    // disappears.
    p.ChemicalCombo->clear();
    platform::setListText(p.ChemicalCombo, QString());
    data.refresh();
    for (data.moveFirst(); !data.eof(); data.moveNext())
        p.ChemicalCombo->addItem(data.field(0).toString());
    // Nothing selected while the record to show is found.
    p.ChemicalCombo->setCurrentIndex(-1);
    data.moveFirst();
    const std::string &mode = ModelState.ChemicalDatabaseOperation;
    // After an add or change, the walk settles on the record just written by exact name; after a
    // delete, the first record stays current.
    if (mode == "ADD" || mode == "ADD_R" || mode == "CHANGE")
        chemical::walkForName(data, Label14->text(), chemical::NameMatch::Exact);
    // End of file here means an empty table, or no exact match for the written name.
    if (data.eof())
        return; // the list holds what the table holds; the values stay as they were

    const auto field
        = [&data](const char *column) { return data.field(QString::fromLatin1(column)); };
    using chemical::halfLifeText;
    // The combo shows the name as stored, with the table's letter case.
    platform::setListText(p.ChemicalCombo, data.field(0).toString());
    p.followShownRecord();
    p.Type_Label->setText(storedText(field("Type")));
    platform::setBoxText(p.Temperature_TxtBox, storedText(field("Temperature")));
    platform::setBoxText(p.Molecular_Mass_TxtBox, storedText(field("MolecularMass")));
    // Half-lives go through halfLifeText so a stored 1e11 shows as 1.00E+11.
    platform::setBoxText(p.Degradation_Sediment_TxtBox, halfLifeText(field("HLSediment")));
    platform::setBoxText(p.Degradation_Water_TxtBox, halfLifeText(field("HLWater")));
    // The type just loaded into Type_Label decides which set of columns is read.
    if (isType1(p.Type_Label->text())) {
        platform::setBoxText(p.Log_Octanol_TxtBox, storedText(field("LKOW")));
        platform::setBoxText(p.Melting_Point_TxtBox, storedText(field("MeltingPoint")));
        platform::setBoxText(p.Vapour_Pressure_TxtBox, storedText(field("VapourPressure")));
        platform::setBoxText(p.Water_Solubility_TxtBox, storedText(field("Solubility")));
    } else {
        platform::setBoxText(p.AirWaterKaw_TxtBox, storedText(field("AirWaterKaw")));
        platform::setBoxText(p.AerosolWater_TxtBox, storedText(field("AerosolWaterKQW")));
        platform::setBoxText(p.SedimentWater_TxtBox, storedText(field("SedimentWater")));
        platform::setBoxText(
            p.SuspendedSedWater_TxtBox, storedText(field("SuspendedSedimentWater")));
        platform::setBoxText(p.Resuspended_TxtBox, storedText(field("Resuspended")));
    }
    p.showTypeFrame(p.workingType());
}

void Chemical_Database_Operations::Cancel_Database_Click()
{
    // NewChemicalName is not cleared here; the conflict dialog's Form_Load clears it on its next
    // load.
    ModelState.ChemicalDatabaseOperation.clear();
    unload();
}

void Chemical_Database_Operations::Help_Database_Click()
{
    // DELETE_DB has its own help topic; every other operation shares DBMessS.
    ModelState.HelpTopic
        = ModelState.ChemicalDatabaseOperation == "DELETE_DB" ? "DBMessD" : "DBMessS";
    platform::showHelp(platform::HelpViewer::NoScroll);
}
