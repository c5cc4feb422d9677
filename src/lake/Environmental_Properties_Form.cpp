/*
 * Runs the Environmental Properties dialog: load opens the lake table, lists its names and shows
 * the first record's 25 values, and picking a name walks the table to that record. OK checks the
 * entries and copies them into ModelState. Save and Delete search the table for the typed name and
 * compare the stored values with the boxes. They then set ModelState.EnvironmentDatabaseOperation
 * and open the message dialog or the operations dialog modally. Search, load and compare share the
 * recordset cursor and the NameFound, FieldsMatch and FoundRowId members, so a compare means
 * something only right after a search that found the name.
 */
#include "lake/Environmental_Properties_Form.h"

#include "lake/BuiltInLakes.h"
#include "lake/Environment_Database_Messages.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/LakeFieldCheck.h"
#include "lake/LakeRecordOperations.h"
#include "lake/New_Environment_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/Colours.h"
#include "platform/controls/Controls.h"
#include "platform/controls/FieldCheck.h"
#include "platform/controls/SetBoxText.h"
#include "platform/files/AppPath.h"
#include "platform/text/NumberText.h"
#include "platform/windows/HelpService.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Modal.h"
#include "platform/windows/WaitCursor.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace {

// Name is passed to open first in the column list, ahead of the value columns.
const QString NameColumn = QStringLiteral("Name");

QString storedText(const QVariant &value)
{
    // An absent or null field gives an empty box rather than a number. Anything else is read as a
    // double and written back as text, so a stored text that is no number is shown from 0.
    if (!value.isValid() || value.isNull())
        return QString();
    return platform::plainQText(value.toDouble());
}

double numberIn(const QLineEdit *box) { return platform::leadingNumber(box->text()); }

}

Environmental_Properties_Form::Environmental_Properties_Form(QWidget *parent)
    : platform::Form(parent)
{
    // The controls must exist before connectHandlers, which connects to their pointers.
    createControls();
    connectHandlers();
}

std::array<QLineEdit *, 25> Environmental_Properties_Form::valueBoxes() const
{
    // LoadEnvironmentFields and CompareEnvironmentFields pair this order with lake::valueColumns,
    // and commitLake pairs it with its members array. A box moved here must move in all of those
    // too.
    return lake::valueBoxesOf(*this);
}

void Environmental_Properties_Form::connectHandlers()
{
    // activated, not currentIndexChanged: only a pick by the user loads a record
    connect(EnvironmentCombo, &QComboBox::activated, this,
        &Environmental_Properties_Form::EnvironmentCombo_Click);
    // editTextChanged fires for texts set from code too, as the handlers expect
    connect(EnvironmentCombo, &QComboBox::editTextChanged, this,
        &Environmental_Properties_Form::EnvironmentCombo_Change);
    // Lets eventFilter see the list's focus loss, which re-applies the built-in lake rule after a
    // name has been typed.
    EnvironmentCombo->installEventFilter(this);
    for (QLineEdit *box : valueBoxes()) {
        // textChanged, not textEdited: a text set from code clears the highlight too
        connect(box, &QLineEdit::textChanged, this, [box] { platform::setWindowBackground(box); });
    }
    connect(Environmental_OK, &QPushButton::clicked, this,
        &Environmental_Properties_Form::Environmental_OK_Click);
    connect(Environmental_Cancel, &QPushButton::clicked, this,
        &Environmental_Properties_Form::Environmental_Cancel_Click);
    connect(Environmental_Help, &QPushButton::clicked, this,
        &Environmental_Properties_Form::Environmental_Help_Click);
    connect(New_Environment_Button, &QPushButton::clicked, this,
        &Environmental_Properties_Form::New_Environment_Button_Click);
    connect(Save_Environment, &QPushButton::clicked, this,
        &Environmental_Properties_Form::Save_Environment_Click);
    connect(Delete_From_Environment_Database, &QPushButton::clicked, this,
        &Environmental_Properties_Form::Delete_From_Environment_Database_Click);
}

bool Environmental_Properties_Form::eventFilter(QObject *watched, QEvent *event)
{
    // The filter only observes: it always passes the event on to the base class, so focus handling
    // itself is unchanged.
    if (watched == EnvironmentCombo && event->type() == QEvent::FocusOut)
        EnvironmentCombo_LostFocus();
    return platform::Form::eventFilter(watched, event);
}

void Environmental_Properties_Form::Form_Load()
{
    centreOnScreen();
    SSTab1->setCurrentIndex(0);
    const QString cubed = QString::fromStdString(ModelState.SuperscriptThree);
    Volume_Fraction_Particles->setText(QStringLiteral("in Sediment (m") + cubed
        + QStringLiteral("/m") + cubed + QStringLiteral(")"));
    Environmental_OK->setFocus();
    openEnvironmentData();
}

void Environmental_Properties_Form::openEnvironmentData()
{
    const bool opened
        = EnvironmentData.open(platform::appFile(QStringLiteral("/databases/Environ.mdb")),
            QStringLiteral("Table1"), QStringList { NameColumn } + lake::valueColumns());
    // A table that fails to open and an empty one both end here with no names listed and nothing
    // loaded; only the message text differs.
    if (!opened || EnvironmentData.recordCount() == 0) {
        // the dialog opens empty: a lake can still be typed or made with New Lake
        applyBuiltInLakeRule();
        const std::string text = opened ? lake::databaseEmptyText(EnvironmentData)
                                        : lake::databaseUnreadableText(EnvironmentData);
        ModelState.MessageAnswer
            = platform::showMessage(lake::EnvironmentDatabaseTitle, text, ExclamationStyle);
        return;
    }
    // Read before fillNameList, which walks the cursor past the last record. moveFirst then brings
    // the cursor back, so the first record is the one loaded.
    const QString firstName = EnvironmentData.field(NameColumn).toString();
    fillNameList();
    platform::setListText(EnvironmentCombo, firstName);
    EnvironmentData.moveFirst();
    LoadEnvironmentFields();
    followShownRecord();
}

void Environmental_Properties_Form::followShownRecord()
{
    platform::followEntry(EnvironmentCombo, EnvironmentData.absolutePosition());
}

void Environmental_Properties_Form::fillNameList()
{
    EnvironmentCombo->clear();
    // Leaves the cursor past the last record, so a caller that then reads a record must move the
    // cursor first.
    for (EnvironmentData.moveFirst(); !EnvironmentData.eof(); EnvironmentData.moveNext())
        EnvironmentCombo->addItem(EnvironmentData.field(NameColumn).toString());
    // adding items picks the first; the text is set by the caller
    EnvironmentCombo->setCurrentIndex(-1);
}

void Environmental_Properties_Form::keepEntriesAfterFailedWrite()
{
    // Taken before the refresh so the name shown is put back even if refilling the list changes
    // the text. It is restored whether or not the refresh succeeds.
    const QString name = EnvironmentCombo->currentText();
    if (EnvironmentData.refresh())
        fillNameList();
    platform::setListText(EnvironmentCombo, name);
    applyBuiltInLakeRule();
}

void Environmental_Properties_Form::LoadEnvironmentFields()
{
    // no current record (a name gone from the table): the boxes stay as they are
    if (!EnvironmentData.eof()) {
        const QStringList &columns = lake::valueColumns();
        const auto boxes = valueBoxes();
        // The index i pairs each box with the column of the same position.
        for (size_t i = 0; i < boxes.size(); ++i)
            platform::setBoxText(
                boxes[i], storedText(EnvironmentData.field(columns[static_cast<int>(i)])));
    }
    // Runs even when nothing was loaded, since the name shown may have changed.
    applyBuiltInLakeRule();
}

void Environmental_Properties_Form::applyBuiltInLakeRule()
{
    const bool editable = !lake::isBuiltInLake(EnvironmentCombo->currentText());
    Save_Environment->setEnabled(editable);
    Delete_From_Environment_Database->setEnabled(editable);
}

void Environmental_Properties_Form::EnvironmentCombo_Click()
{
    platform::setWindowBackground(EnvironmentCombo);
    const QString name = EnvironmentCombo->currentText();
    // An empty name or an unreadable table leaves the cursor where it was and the boxes untouched.
    if (name.isEmpty() || !databaseReadable())
        return;
    EnvironmentData.moveFirst();
    // This is an exact, case-sensitive match from the first record. With no match, the cursor ends
    // past the last record and the load keeps the boxes as they are.
    while (!EnvironmentData.eof() && EnvironmentData.field(NameColumn).toString() != name)
        EnvironmentData.moveNext();
    LoadEnvironmentFields();
}

void Environmental_Properties_Form::EnvironmentCombo_Change()
{
    platform::setWindowBackground(EnvironmentCombo);
}

void Environmental_Properties_Form::EnvironmentCombo_LostFocus() { applyBuiltInLakeRule(); }

bool Environmental_Properties_Form::databaseReadable()
{
    // A failed refresh shows the unreadable message, stores the user's answer and returns false,
    // and each caller then stops its action.
    if (EnvironmentData.refresh())
        return true;
    ModelState.MessageAnswer = platform::showMessage(lake::EnvironmentDatabaseTitle,
        lake::databaseUnreadableText(EnvironmentData), ExclamationStyle);
    return false;
}

void Environmental_Properties_Form::CheckEnvironmentFields()
{
    // a name of blanks is a name: only the empty text fails, and no page moves
    if (EnvironmentCombo->currentText().isEmpty()) {
        ModelState.MessageAnswer = platform::reportFieldFailure(EnvironmentCombo, false,
            { IncompleteFieldTitle, IncompleteFieldText }, ExclamationStyle);
        FieldError = true;
        return;
    }
    // The flag is only ever set here, never cleared, so callers reset FieldError before calling.
    if (!lake::checkLakeFields(SSTab1, valueBoxes()))
        FieldError = true;
}

void Environmental_Properties_Form::SearchEnvironmentDatabase()
{
    // Reset first so that a failed refresh reads as not found, with no row.
    NameFound = false;
    FoundRowId = -1;
    if (!EnvironmentData.refresh())
        return;
    const QString name = EnvironmentCombo->currentText();
    for (EnvironmentData.moveFirst(); !EnvironmentData.eof(); EnvironmentData.moveNext()) {
        // Column 0 is Name, the first column opened. The first match wins, and the cursor stays on
        // it for CompareEnvironmentFields to read.
        if (EnvironmentData.field(0).toString() == name) {
            NameFound = true;
            FoundRowId = EnvironmentData.currentRowId();
            return;
        }
    }
}

void Environmental_Properties_Form::CompareEnvironmentFields()
{
    platform::WaitCursor wait;
    // Reads the current record, so this must follow a search that found the name. One differing
    // value among the 25 is enough to clear FieldsMatch.
    FieldsMatch = true;
    const QStringList &columns = lake::valueColumns();
    const auto boxes = valueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) {
        // exact: a difference in the last digit is a difference
        if (EnvironmentData.field(columns[static_cast<int>(i)]).toDouble() != numberIn(boxes[i]))
            FieldsMatch = false;
    }
}

void Environmental_Properties_Form::Environmental_OK_Click()
{
    FieldError = false;
    applyBuiltInLakeRule();
    CheckEnvironmentFields();
    if (FieldError)
        return;
    // Only entries that passed the check are committed, and the table itself is not written.
    commitLake();
    restoreBackgrounds();
    hide(); // stays loaded with its entries; the main window goes on from here
}

void Environmental_Properties_Form::commitLake()
{
    // Each slot here receives the box at the same position, with the value narrowed to float.
    float *const members[25] = { &ModelState.Areas[1], &ModelState.Volumes[1],
        &ModelState.Depths[2], &ModelState.SolidsConcentrations[1],
        &ModelState.SolidsConcentrations[3], &ModelState.SolidsConcentrations[4],
        &ModelState.VolumeFractions[2], &ModelState.Densities[1], &ModelState.Densities[2],
        &ModelState.Densities[4], &ModelState.OCFractions[1], &ModelState.OCFractions[2],
        &ModelState.OCFractions[3], &ModelState.OCFractions[5], &ModelState.GValues[15],
        &ModelState.GValues[10], &ModelState.RateParameters[6], &ModelState.RateParameters[1],
        &ModelState.RateParameters[3], &ModelState.RateParameters[14], &ModelState.ScavengingRatio,
        &ModelState.RateParameters[12], &ModelState.VolatilizationMTCAir,
        &ModelState.VolatilizationMTCWater, &ModelState.RateParameters[4] };
    ModelState.LakeName = EnvironmentCombo->currentText().toStdString();
    const auto boxes = valueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        *members[i] = static_cast<float>(numberIn(boxes[i]));
    // inflow particles take the water column's density, resuspended ones the sediment's
    ModelState.Densities[3] = ModelState.Densities[1];
    ModelState.Densities[5] = ModelState.Densities[2];
}

void Environmental_Properties_Form::restoreBackgrounds()
{
    platform::setWindowBackground(EnvironmentCombo);
    for (QLineEdit *box : valueBoxes())
        platform::setWindowBackground(box);
}

void Environmental_Properties_Form::Environmental_Cancel_Click()
{
    // Clears any operation left by Save or Delete before the form unloads.
    ModelState.EnvironmentDatabaseOperation.clear();
    unload();
}

void Environmental_Properties_Form::Environmental_Help_Click()
{
    // The topic is set before showHelp, which is given no topic of its own.
    ModelState.HelpTopic = "ENVPROP";
    platform::showHelp(platform::HelpViewer::Large);
}

void Environmental_Properties_Form::New_Environment_Button_Click()
{
    platform::showModal(platform::form<New_Environment_Form>());
}

// The buttons' enabled state is not the only guard: a built-in lake is never
// handed on to be saved over or deleted.
bool Environmental_Properties_Form::refuseBuiltInRecord()
{
    const QString name = EnvironmentCombo->currentText();
    if (!lake::isBuiltInLake(name))
        return false;
    // Re-applied so that Save and Delete are disabled for this name before the message shows.
    applyBuiltInLakeRule();
    ModelState.MessageAnswer = platform::showMessage(lake::EnvironmentDatabaseTitle,
        "\"" + name.toStdString() + "\" is a built-in lake:\r\nit cannot be saved over or deleted.",
        ExclamationStyle);
    return true;
}

void Environmental_Properties_Form::Save_Environment_Click()
{
    {
        // The inner block ends the wait cursor before any message or dialog below is shown.
        platform::WaitCursor wait;
        FieldError = false;
        CheckEnvironmentFields();
        // The entries are checked first, so a built-in name or an unreadable table is reported
        // only for a complete entry.
        if (FieldError || refuseBuiltInRecord() || !databaseReadable())
            return;
        ModelState.EnvironmentDatabaseOperation.clear();
        SearchEnvironmentDatabase();
        // Only a found name is compared, so FieldsMatch is read below only when NameFound is true.
        if (NameFound)
            CompareEnvironmentFields();
    }
    // A found name with the same 25 values leaves nothing to save. A found name with other values
    // goes to the message dialog as SAVE, and a new name goes straight to the operations dialog as
    // ADD.
    if (NameFound && FieldsMatch) {
        ModelState.MessageAnswer = platform::showMessage(
            CannotSaveEnvironmentTitle, EnvironmentExistsText, ExclamationStyle);
        ModelState.EnvironmentDatabaseOperation.clear();
        return;
    }
    if (NameFound) {
        ModelState.EnvironmentDatabaseOperation = "SAVE";
        platform::showModal(platform::form<Environment_Database_Messages>());
        return;
    }
    ModelState.EnvironmentDatabaseOperation = "ADD";
    platform::showModal(platform::form<Environment_Database_Operations>());
}

void Environmental_Properties_Form::Delete_From_Environment_Database_Click()
{
    // Unlike Save, the entries are not checked first and no wait cursor is shown.
    if (refuseBuiltInRecord() || !databaseReadable())
        return;
    ModelState.EnvironmentDatabaseOperation.clear();
    SearchEnvironmentDatabase();
    if (NameFound)
        CompareEnvironmentFields();
    // There are three outcomes. No record of that name gives DELETE_SIM, and a record with the
    // same values gives DELETE_DB, both in the operations dialog. A record with other values gives
    // DELETE in the message dialog.
    if (!NameFound) {
        ModelState.EnvironmentDatabaseOperation = "DELETE_SIM";
        platform::showModal(platform::form<Environment_Database_Operations>());
    } else if (FieldsMatch) {
        ModelState.EnvironmentDatabaseOperation = "DELETE_DB";
        platform::showModal(platform::form<Environment_Database_Operations>());
    } else {
        ModelState.EnvironmentDatabaseOperation = "DELETE";
        platform::showModal(platform::form<Environment_Database_Messages>());
    }
}
