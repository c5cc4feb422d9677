/*
 * Defines the lake table's message texts and the record operations that
 * Environment_Database_Operations runs on the Environmental Properties dialog's EnvironmentData
 * recordset: a name search, and add, change and delete, each done inside one transaction. Change
 * and delete first go back to the record whose row id the dialog kept in FoundRowId. They refuse
 * that record if its name no longer matches exactly or it is a built-in lake. Every failed write
 * goes through reportNotChanged, which sets m_notWritten. UpdateEnvironmentProperties reads that
 * flag afterwards: after a failure it keeps the dialog's entries, and otherwise it refills the
 * name list and shows a record.
 */
#include "lake/LakeRecordOperations.h"

#include "lake/BuiltInLakes.h"
#include "lake/Environment_Database_Operations.h"
#include "lake/Environmental_Properties_Form.h"
#include "model/MessageCatalogue.h"
#include "model/ModelState.h"
#include "platform/controls/SetBoxText.h"
#include "platform/data/DatabaseMessages.h"
#include "platform/data/Recordset.h"
#include "platform/text/NumberText.h"
#include "platform/windows/Messages.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace lake {

// Caption of the message box that reportNotChanged shows.
const std::string EnvironmentDatabaseTitle = "Environment Database";
// Database name that the platform message texts put into their wording.
const QString DatabaseName = QStringLiteral("Environment Database");

std::string databaseUnreadableText(const platform::Recordset &data)
{
    // Converted to std::string because the message calls in this program take std::string.
    return platform::databaseUnreadableText(DatabaseName, data).toStdString();
}

std::string databaseEmptyText(const platform::Recordset &data)
{
    // The noun "lakes" names what the empty table lacks.
    return platform::databaseEmptyText(DatabaseName, QStringLiteral("lakes"), data).toStdString();
}

std::string databaseNotChangedText(
    const platform::Recordset &data, const platform::DatabaseFault &fault)
{
    // The file name is taken from the recordset, so the message names the file that is actually
    // open.
    return platform::databaseNotChangedText(DatabaseName, data.databaseFile(), fault).toStdString();
}

}

namespace {

Environmental_Properties_Form &properties()
{
    // Owner of the EnvironmentData recordset that every operation in this file works on.
    return platform::form<Environmental_Properties_Form>();
}

// One operation all or nothing; false, with why, when it failed.
bool allOrNothing(
    platform::Recordset &data, const std::function<bool()> &step, platform::DatabaseFault &why)
{
    // A transaction that cannot open has nothing to roll back, so only its fault is kept.
    if (!data.beginTransaction()) {
        why = data.lastFault();
        return false;
    }
    // A failed step and a failed commit are handled alike; the fault is read before rollback, so
    // it describes the step or commit that failed.
    if (!step() || !data.commit()) {
        why = data.lastFault();
        data.rollback();
        return false;
    }
    return true;
}

QString storedText(const QVariant &value)
{
    // An empty or null column shows as an empty box rather than as 0; any other value is read as a
    // double and written as plain number text.
    if (!value.isValid() || value.isNull())
        return QString();
    return platform::plainQText(value.toDouble());
}

}

// Sets NameFound when some record's first column equals Label14's text, ignoring letter case. It
// refreshes first so that rows written since the last read are seen. The cursor is left on the
// match, or at end of file when nothing matches.
void Environment_Database_Operations::SearchEnvironmentDatabase()
{
    NameFound = false;
    platform::Recordset &data = properties().EnvironmentData;
    data.refresh();
    const QString wanted = Label14->text().toLower();
    for (data.moveFirst(); !data.eof(); data.moveNext()) {
        if (data.field(0).toString().toLower() == wanted) {
            NameFound = true;
            return;
        }
    }
}

void Environment_Database_Operations::AddEnvironmentRecord()
{
    platform::Recordset &data = properties().EnvironmentData;
    platform::DatabaseFault why;
    const bool written = allOrNothing(
        data,
        [&] {
            // The new record takes its name from Label14 and its values from the labels; if update
            // fails, the whole add is rolled back.
            data.addNew();
            data.setField(QStringLiteral("Name"), Label14->text());
            writeShownValues();
            return data.update();
        },
        why);
    if (!written)
        reportNotChanged(why);
}

void Environment_Database_Operations::ChangeEnvironmentRecord()
{
    Environmental_Properties_Form &form = properties();
    platform::Recordset &data = form.EnvironmentData;
    if (!moveToConfirmedRecord(form))
        return;
    platform::DatabaseFault why;
    const bool written = allOrNothing(
        data,
        [&] {
            // The name written here is the one moveToConfirmedRecord has just matched exactly, so
            // in effect only the value columns change.
            data.edit();
            data.setField(QStringLiteral("Name"), Label14->text());
            writeShownValues();
            return data.update();
        },
        why);
    if (!written)
        reportNotChanged(why);
}

void Environment_Database_Operations::DeleteEnvironmentRecord()
{
    Environmental_Properties_Form &form = properties();
    platform::Recordset &data = form.EnvironmentData;
    // Delete passes the same check as change, so a built-in lake, or a row that has gone since it
    // was found, is refused before any transaction opens.
    if (!moveToConfirmedRecord(form))
        return;
    platform::DatabaseFault why;
    if (!allOrNothing(
            data, [&] { return data.deleteCurrent(); }, why))
        reportNotChanged(why);
}

void Environment_Database_Operations::writeShownValues()
{
    platform::Recordset &data = properties().EnvironmentData;
    const QStringList &columns = lake::valueColumns();
    const auto labels = valueLabels();
    // Labels and columns are paired by position, so valueLabels() and valueColumns() must list the
    // columns in the same order. Each label's text is reduced by leadingNumber before it is
    // stored.
    for (size_t i = 0; i < labels.size(); ++i)
        data.setField(columns[static_cast<int>(i)], platform::leadingNumber(labels[i]->text()));
}

// The record to change or delete is the one that Save or Delete found by its
// exact name and the user confirmed; a name search without regard to letter
// case could land on another lake ("lake erie" on "Lake Erie").
bool Environment_Database_Operations::moveToConfirmedRecord(Environmental_Properties_Form &form)
{
    platform::Recordset &data = form.EnvironmentData;
    // A failed refresh is reported like a failed write, so the dialog keeps what the user entered.
    if (!data.refresh()) {
        reportNotChanged(data.lastFault());
        return false;
    }
    const QString name = Label14->text();
    // The kept row id must still exist and must still carry exactly this name, letter case
    // included; a negative FoundRowId fails without moving.
    NameFound = form.FoundRowId >= 0 && data.moveToRowId(form.FoundRowId)
        && data.field(0).toString() == name;
    if (!NameFound) {
        reportNotChanged(platform::recordGone(name));
        return false;
    }
    // Built-in lakes can be neither changed nor deleted; the refusal goes out as a not-written
    // report.
    if (lake::isBuiltInLake(name)) {
        reportNotChanged({ QStringLiteral("\"%1\" is a built-in environment.").arg(name), {} });
        return false;
    }
    return true;
}

// Every failure of an add, change or delete comes here: nothing was written.
void Environment_Database_Operations::reportNotChanged(const platform::DatabaseFault &why)
{
    // UpdateEnvironmentProperties reads this flag and keeps the user's entries instead of
    // reloading them from the table.
    m_notWritten = true;
    ModelState.MessageAnswer = platform::showMessage(lake::EnvironmentDatabaseTitle,
        lake::databaseNotChangedText(properties().EnvironmentData, why), ExclamationStyle);
}

void Environment_Database_Operations::UpdateEnvironmentProperties()
{
    Environmental_Properties_Form &form = properties();
    if (m_notWritten) {
        form.keepEntriesAfterFailedWrite();
        return;
    }
    platform::Recordset &data = form.EnvironmentData;
    // listLakeNames leaves the combo with no current name; showCurrentLake sets the name later.
    listLakeNames(form);
    data.moveFirst();
    Label14->setText(XName);
    const std::string &operation = ModelState.EnvironmentDatabaseOperation;
    // For ADD, ADD_R and CHANGE the cursor moves to the record named XName. For any other
    // operation, such as a delete, it stays on the first record.
    if (operation == "ADD" || operation == "ADD_R" || operation == "CHANGE") {
        while (!data.eof() && data.field(0).toString() != Label14->text())
            data.moveNext();
    }
    // No record of the name written: the name box stays empty and the
    // boxes keep what they showed.
    if (!data.eof())
        showCurrentLake(form);
    // Save and Delete are enabled only when the name the combo now shows is not a built-in lake.
    const bool editable = !lake::isBuiltInLake(form.EnvironmentCombo->currentText());
    form.Save_Environment->setEnabled(editable);
    form.Delete_From_Environment_Database->setEnabled(editable);
}

void Environment_Database_Operations::listLakeNames(Environmental_Properties_Form &form)
{
    QComboBox *combo = form.EnvironmentCombo;
    combo->clear();
    combo->clearEditText();
    platform::Recordset &data = form.EnvironmentData;
    // If the table cannot be refreshed, the list stays empty.
    if (!data.refresh())
        return;
    for (data.moveFirst(); !data.eof(); data.moveNext())
        combo->addItem(data.field(0).toString());
    // Qt makes the first name added current; the name shown is set apart.
    combo->setCurrentIndex(-1);
    // The edit text is cleared again after the index change, so no name is left in the edit field.
    combo->clearEditText();
}

void Environment_Database_Operations::showCurrentLake(Environmental_Properties_Form &form)
{
    platform::Recordset &data = form.EnvironmentData;
    // Fills the boxes from the value columns in the same position order that writeShownValues uses
    // for writing.
    platform::setListText(form.EnvironmentCombo, data.field(0).toString());
    form.followShownRecord();
    const QStringList &columns = lake::valueColumns();
    const auto boxes = form.valueBoxes();
    for (size_t i = 0; i < boxes.size(); ++i)
        platform::setBoxText(boxes[i], storedText(data.field(columns[static_cast<int>(i)])));
}
