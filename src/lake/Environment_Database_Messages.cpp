/*
 * Shows the conflict dialog in one of two variants, chosen at load from
 * ModelState.EnvironmentDatabaseOperation. "SAVE" gives Change and Rename, and every other value
 * gives Database and Simulation. Each choice writes an operation code into ModelState: "CHANGE",
 * "DELETE_DB", "ADD_R" or "DELETE_SIM". It then closes this dialog and opens
 * Environment_Database_Operations modally, and that form reads those codes. Rename first searches
 * the Environmental Properties form's recordset for the new name, ignoring letter case. Cancel
 * clears the shared operation and name.
 */
#include "lake/Environment_Database_Messages.h"

#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "lake/LakeRecordOperations.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/FieldCheck.h"
#include "platform/controls/Pictures.h"
#include "platform/data/Recordset.h"
#include "platform/files/AppPath.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The labels break their lines with LF then CR; Label2 has CR LF before its
// last line.
const QString SaveConflictText
    = QStringLiteral("The environment you have selected to save is in the\n\r"
                     "Environment Database, however one or more of the environment\r\n"
                     "properties differ from those in the Database.");
const QString DeleteConflictText
    = QStringLiteral("The environment you have selected for deletion is in the\n\r"
                     "Environment Database, however one or more of the environment\r\n"
                     "properties differ from those in the Database.");
const QString ChangeChoiceText
    = QStringLiteral("If you wish to change (or overwrite), the original values\n\r"
                     "with the current values, select \"Change\".");
const QString DatabaseChoiceText
    = QStringLiteral("If you wish to remove this environment and its original values\n\r"
                     "from the Environment Database, select \"Database\".");
const QString RenameChoiceText
    = QStringLiteral("If you wish to save these values without altering the\n\r"
                     "original values, you must rename the environment (ex. Lake Ontario2)\n\r"
                     "After entering a name, select \"Rename\".");
const QString SimulationChoiceText
    = QStringLiteral("If you wish to remove the current environment and its values from\n\r"
                     "this simulation only, select \"Simulation\".");
const QString CancelChoiceText
    = QStringLiteral("If neither action is desired, select \"Cancel\" to return\n\r"
                     " to the Environment Properties form.");

}

Environment_Database_Messages::Environment_Database_Messages(QWidget *parent)
    : platform::Form(parent)
{
    createControls();
    connectHandlers();
}

void Environment_Database_Messages::connectHandlers()
{
    connect(
        cmdDBMess1, &QPushButton::clicked, this, &Environment_Database_Messages::cmdDBMess1_Click);
    connect(
        cmdDBMess2, &QPushButton::clicked, this, &Environment_Database_Messages::cmdDBMess2_Click);
    connect(
        cmdDBMess3, &QPushButton::clicked, this, &Environment_Database_Messages::cmdDBMess3_Click);
    connect(cmdDBMessCanc, &QPushButton::clicked, this,
        &Environment_Database_Messages::cmdDBMessCanc_Click);
    connect(cmdDBOpHelp, &QPushButton::clicked, this,
        &Environment_Database_Messages::cmdDBOpHelp_Click);
    // textChanged: a refused name keeps its highlight until the user types
    connect(txtNewEnvironmentNm, &QLineEdit::textChanged, this,
        &Environment_Database_Messages::txtNewEnvironmentNm_Change);
}

void Environment_Database_Messages::Form_Load()
{
    centreOnScreen();
    platform::WaitCursor wait;
    // The name is cleared at each load, so only a rename made in this showing supplies one.
    ModelState.NewEnvironmentName.clear();
    platform::setPicture(Image1, platform::appFile(QStringLiteral("/Images/W95Info.ico")));
    // Only the exact text "SAVE" selects the save variant.
    showVariant(ModelState.EnvironmentDatabaseOperation == "SAVE");
    Label4->setText(CancelChoiceText);
}

void Environment_Database_Messages::showVariant(bool renameVariant)
{
    // Frame4 with the Rename button, and Frame2 with the Simulation button, occupy overlapping
    // places. The bool shows exactly one pair.
    Frame4->setVisible(renameVariant);
    cmdDBMess2->setVisible(renameVariant);
    Frame2->setVisible(!renameVariant);
    cmdDBMess3->setVisible(!renameVariant);
    Label2->setText(renameVariant ? SaveConflictText : DeleteConflictText);
    Label3->setText(renameVariant ? ChangeChoiceText : DatabaseChoiceText);
    // Label6 and Label5 get their text in both variants, even while their frame is hidden.
    Label6->setText(RenameChoiceText);
    Label5->setText(SimulationChoiceText);
    // The click handler compares against these exact captions, so the two strings must change
    // together. For example, the save variant gives "Change", which maps to "CHANGE".
    cmdDBMess1->setText(renameVariant ? QStringLiteral("Change") : QStringLiteral("Database"));
}

void Environment_Database_Messages::cmdDBMess1_Click()
{
    // The button acts by its caption, as the variant set it.
    if (cmdDBMess1->text() == QStringLiteral("Change"))
        ModelState.EnvironmentDatabaseOperation = "CHANGE";
    else if (cmdDBMess1->text() == QStringLiteral("Database"))
        ModelState.EnvironmentDatabaseOperation = "DELETE_DB";
    openConfirmation();
}

void Environment_Database_Messages::cmdDBMess2_Click()
{
    // Only an empty box is refused here. A name made of spaces goes on to the search.
    if (txtNewEnvironmentNm->text().isEmpty()) {
        refuseNewName(IncompleteFieldTitle, IncompleteFieldText);
        return;
    }
    // SearchDB sets both m_searchFailed and NameFound, and the failure flag must be tested first
    // because NameFound stays false on failure.
    SearchDB();
    if (m_searchFailed)
        return; // reported; the dialog stays open with the name
    if (NameFound) {
        refuseNewName(DuplicateEnvironmentNameTitle, EnvironmentNameInUseText);
        return;
    }
    ModelState.EnvironmentDatabaseOperation = "ADD_R";
    // The new name is stored only after it has passed both checks.
    ModelState.NewEnvironmentName = txtNewEnvironmentNm->text().toStdString();
    openConfirmation();
}

void Environment_Database_Messages::cmdDBMess3_Click()
{
    // No name check is needed, because this removes the lake from the simulation only.
    ModelState.EnvironmentDatabaseOperation = "DELETE_SIM";
    openConfirmation();
}

void Environment_Database_Messages::cmdDBMessCanc_Click()
{
    // Both shared fields are cleared, so no later form sees this dialog's operation or name.
    ModelState.NewEnvironmentName.clear();
    ModelState.EnvironmentDatabaseOperation.clear();
    unload();
}

void Environment_Database_Messages::cmdDBOpHelp_Click()
{
    ModelState.HelpTopic = "DB_OPEnv";
    platform::showHelp(platform::HelpViewer::NoScroll);
}

void Environment_Database_Messages::txtNewEnvironmentNm_Change()
{
    platform::setWindowBackground(txtNewEnvironmentNm);
}

void Environment_Database_Messages::SearchDB()
{
    platform::WaitCursor wait;
    // Both flags are reset at each search, so a result from an earlier attempt does not linger.
    NameFound = false;
    m_searchFailed = false;
    // The search reads the Environmental Properties form's recordset, not data of its own.
    platform::Recordset &data = platform::form<Environmental_Properties_Form>().EnvironmentData;
    // A table that cannot be read cannot vouch for a new name.
    if (!data.refresh()) {
        m_searchFailed = true;
        ModelState.MessageAnswer = platform::showMessage(
            lake::EnvironmentDatabaseTitle, lake::databaseUnreadableText(data), ExclamationStyle);
        return;
    }
    // Both sides are lowercased, so typing "lake erie" matches a stored "Lake Erie" and is
    // refused. Nothing is trimmed.
    const QString wanted = txtNewEnvironmentNm->text().toLower();
    for (data.moveFirst(); !data.eof(); data.moveNext()) {
        // Compares the first field of each record and stops at the first match, leaving the
        // recordset on that record.
        if (data.field(0).toString().toLower() == wanted) {
            NameFound = true;
            return;
        }
    }
}

void Environment_Database_Messages::refuseNewName(const std::string &title, const std::string &text)
{
    // The message answer is stored in the shared ModelState, and the name box is the field
    // reported.
    ModelState.MessageAnswer = platform::reportFieldFailure(
        txtNewEnvironmentNm, false, { title, text }, ExclamationStyle);
}

void Environment_Database_Messages::openConfirmation()
{
    // This dialog is unloaded before the confirmation is shown, so the confirmation does not open
    // on top of it.
    unload();
    platform::showModal(platform::form<Environment_Database_Operations>());
}
